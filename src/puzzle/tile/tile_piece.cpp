#include "src/puzzle/tile/tile_piece.h"

#include "src/common.h"
#include "src/input/pen.h"

namespace {

constexpr Point2D kHiddenAt = {-1, -1};
constexpr Point2D kTouchShift = {-2, -2};
constexpr Point2D kDragShift = {-5, -5};
// The limits of a dragged tile's centre.
constexpr Point2D kLowestCenter = {89, 69};
constexpr Point2D kHighestCenter = {664, 494};

constexpr int kTurnDegrees = 90;
constexpr int kFullCircle = 360;

}  // namespace

oTileObject::oTileObject(const AnimationShellObject& sprite, int traySlot)
    : sprite_(sprite), home_(sprite.Position()), startSlot_(traySlot) {
    Reset();
}

void oTileObject::Reset() {
    PutOn(startSlot_, home_);
    rotation = 0;
}

void oTileObject::PutOn(int newSlot, Point2D at) {
    slot = newSlot;
    position = at;
    if (startSlot_ == kNoSlot) startSlot_ = slot;
}

void oTileObject::Turn() { rotation = (rotation + kTurnDegrees) % kFullCircle; }

bool oTileObject::CheckSolution(int solution, int slotNumber) const {
    const int* entry = solutions_.Find(solution);
    return !entry || (*entry < 0 ? slot == ~*entry : slotNumber == *entry);
}

bool oTileObject::Hidden() const { return position == kHiddenAt; }

bool oTileObject::TouchingMiddle() const {
    const Rect area = {position.x, position.y, sprite_.CurrentWidth(), sprite_.CurrentHeight()};
    return !Hidden() && pen.Valid() && pen.InArea(area + kTouchShift);
}

void oTileObject::FollowPen() {
    const Point2D center = pen.Position() + kDragShift;
    position = Point2D{Clamp(center.x, kLowestCenter.x, kHighestCenter.x),
                       Clamp(center.y, kLowestCenter.y, kHighestCenter.y)} -
               HalfSize();
}

void oTileObject::Draw(bool turned) {
    if (turned && rotation != 0) {
        sprite_.Position(position + HalfSize());
        sprite_.PlayRotate(static_cast<float>(rotation));
    } else {
        sprite_.PlayAt(position);
    }
}
