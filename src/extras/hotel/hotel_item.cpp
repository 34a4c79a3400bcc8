#include "src/extras/hotel/hotel_item.h"

#include "src/core.h"

namespace {

constexpr Point2D kGridAt[kHotelSideCount] = {{74, 64}, {394, 64}};
constexpr int kPitch = 60;
constexpr int kColumns = 5;
constexpr int kLastRow = 3;
constexpr Rect kTouchBox = {-5, -5, kPitch, kPitch};
constexpr int kGrabOffset = 40;
constexpr int kHighestDragY = 40;

}  // namespace

Point2D HotelCell::Position() const {
    const int row = std::min(index / kColumns, kLastRow);
    return kGridAt[side] + Point2D{(index - row * kColumns) * kPitch, row * kPitch};
}

oHotelItemObject::oHotelItemObject(int number, HotelCell home)
    : cell(home), number_(number), sprite_(Format("f_%i.sbj", number)) {}

bool oHotelItemObject::Touching() const { return pen.Valid() && pen.InArea(kTouchBox + cell.Position()); }

void oHotelItemObject::FollowPen() {
    const Point2D at = pen.GetLocation();
    dragAt_ = {at.x - kGrabOffset, std::max(at.y - kGrabOffset, kHighestDragY)};
}
