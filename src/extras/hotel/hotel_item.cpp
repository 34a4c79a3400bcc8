/*
 * Gives the icons their places on the two grids and tests and follows the pen for them.
 */
#include "src/extras/hotel/hotel_item.h"

#include "src/core.h"
#include "src/extras/rows_of_five.h"

namespace {

constexpr int kPitch = 60;
constexpr int kRows = 4;
constexpr RowsOfFive kGrids[kHotelSideCount] = {
    {.first = {74, 64}, .pitch = {kPitch, kPitch}, .rows = kRows},
    {.first = {394, 64}, .pitch = {kPitch, kPitch}, .rows = kRows}};
// As wide and high as the pitch, so the boxes of neighbouring cells meet without overlapping.
constexpr Rect kTouchBox = {-5, -5, kPitch, kPitch};
constexpr int kGrabOffset = 40;
constexpr int kHighestDragY = 40;

}  // namespace

Point2D HotelCell::Position() const { return kGrids[side][index]; }

oHotelItemObject::oHotelItemObject(int number, HotelCell home)
    : cell(home), number_(number), sprite_(Format("f_%i.sbj", number)) {}

bool oHotelItemObject::Touching() const { return pen.Valid() && pen.InArea(kTouchBox + cell.Position()); }

void oHotelItemObject::FollowPen() {
    const Point2D at = pen.GetLocation();
    // A pen at (200, 60) puts the icon at (160, 40): 60 - 40 = 20 is raised to the limit.
    dragAt_ = {at.x - kGrabOffset, std::max(at.y - kGrabOffset, kHighestDragY)};
}
