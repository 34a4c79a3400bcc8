/*
 * Tracks one tile's place and turn and tests them against its solution entries. The position is a
 * top-left corner, from which the touch area and the centre for turned drawing are worked out.
 * Slot and position change together in PutOn, while a carried tile changes only its position until
 * it is dropped.
 */
#include "src/puzzle/tile/tile_piece.h"

#include "src/common.h"
#include "src/puzzle/piece_area.h"

namespace {

constexpr Point2D kHiddenAt = {-1, -1};
constexpr Point2D kTouchShift = {-2, -2};
constexpr Rect kReach = {89, 69, 575, 425};  // of a held tile's centre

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

// A fourth turn gives 270 + 90 = 360, which wraps to 0.
void oTileObject::Turn() { rotation = (rotation + kTurnDegrees) % kFullCircle; }

bool oTileObject::CheckSolution(int solution, int slotNumber) const {
    const int* entry = solutions_.Find(solution);
    // An entry of 4 asks for board slot number 4. An entry of -3 is the complement of 2 and asks
    // for the slot at index 2, tray or board.
    return !entry || (*entry < 0 ? slot == ~*entry : slotNumber == *entry);
}

bool oTileObject::Hidden() const { return position == kHiddenAt; }

bool oTileObject::TouchingMiddle() const {
    return !Hidden() && pen.InArea(AreaAt(sprite_, position + kTouchShift));
}

void oTileObject::FollowPen() { position = AreaAround(sprite_, Clamp(PenGrip(), kReach)).Origin(); }

void oTileObject::Draw(bool turned) {
    if (turned && rotation != 0) {
        // Turned drawing is placed by the tile's centre, plain drawing by its corner.
        sprite_.Position(AreaAt(sprite_, position).Center());
        sprite_.PlayRotate(static_cast<float>(rotation));
    } else {
        sprite_.PlayAt(position);
    }
}
