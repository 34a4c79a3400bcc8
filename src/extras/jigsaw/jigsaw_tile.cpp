/*
 * Keeps one piece's place, angle and picture, and answers the touch questions about it. The
 * constructor reads the piece from the game state and Store writes it back. The top-left corner is
 * the position that is kept, so dragging and rotated drawing convert to and from the centre.
 */
#include "src/extras/jigsaw/jigsaw_tile.h"

#include "src/core.h"

namespace {

constexpr RowsOfFive kSlots = {{144, 99}, {90, 90}};
constexpr Point2D kPlacingSpotAt = {334, 411};
constexpr Point2D kToCenter = {60, 60};
constexpr Rect kDragLimits = {89, 69, 575, 425};
constexpr int kTouchMargin = 5;

constexpr int kSettleSpeed = 5;  // degrees a frame
constexpr float kDegreesPerRadian = 180 / 3.14159f;

}  // namespace

oTileJigsawObject::oTileJigsawObject(int piece)
    : rotation(systemData->GetJigsawRot(piece)),
      piece_(piece),
      sprite_("jigsaw_piece_large.spr", {}, piece + 1) {
    if (!systemData->FindJigsawPiece(piece)) return;
    const int slot = systemData->GetJigsawPiecePos(piece);
    // Store writes a piece on the placing spot as slot 20, which fails this test, so such a piece
    // loads into the tray.
    if (InRange(slot, 0, kJigsawPieces - 1)) {
        PutOn(slot);
    } else {
        PutInTray();
    }
}

void oTileJigsawObject::Store() const {
    systemData->SetJigawRot(piece_, rotation);
    systemData->SetJigsawPiece(piece_, OnBoard() ? slot_ : kJigsawInTray);
}

int oTileJigsawObject::NearestSlot() const { return kSlots.Nearest(at, kJigsawPieces); }

Point2D oTileJigsawObject::Center() const { return at + kToCenter; }

void oTileJigsawObject::PutOn(int slot) {
    place_ = Place::Board;
    slot_ = slot;
    at = slot == kPlacingSpot ? kPlacingSpotAt : kSlots[slot];
}

bool oTileJigsawObject::TouchingMiddle() const {
    return OnBoard() && pen.InArea({at.x - kTouchMargin, at.y - kTouchMargin, Size().x, Size().y});
}

bool oTileJigsawObject::TouchingRot() const {
    const auto [width, height] = Size();
    const int widening = 2 * kTouchMargin;
    const int third = width / 3;
    const Rect whole = {-widening, -widening, width + widening, height + widening};
    // Both sides come from the width. A picture 120 wide leaves out a square of 50 that begins 35
    // in from the corner.
    const Rect middle = {third - kTouchMargin, third - kTouchMargin, third + widening, third + widening};
    return pen.InArea(whole + at) && !pen.InArea(middle + at);
}

void oTileJigsawObject::FollowPen() {
    const Point2D held = pen.GetLocation() - Point2D{kTouchMargin, kTouchMargin};
    // The limits hold the centre, so half the size comes off after clamping.
    at = {Clamp(held.x, kDragLimits.x, kDragLimits.x + kDragLimits.w) - Size().x / 2,
          Clamp(held.y, kDragLimits.y, kDragLimits.y + kDragLimits.h) - Size().y / 2};
}

float oTileJigsawObject::GetAngleToPen() const {
    const Point2D way = pen.GetLocation() - Center();
    const float distance = Distance({}, way);
    if (distance == 0) return 0;
    const float degrees = Acos(std::clamp(way.x / distance, -1.0f, 1.0f)) * kDegreesPerRadian;
    // Acos covers just the lower half circle, as y grows downward: straight down gives 90, and
    // straight up is mirrored to 270.
    return way.y < 0 ? kFullCircle - degrees : degrees;
}

void oTileJigsawObject::Settle() {
    const int degrees = ToInt(rotation);
    const int beyond = degrees % kRightAngle;
    // Exactly half way goes back: 45 settles to 0, but 350 heads for 360, which then folds to 0.
    const int nearest = degrees - beyond + (beyond > kRightAngle / 2 ? kRightAngle : 0);
    rotation = Approach(degrees, nearest, kSettleSpeed) % kFullCircle;
}

void oTileJigsawObject::Draw() {
    if (rotation == 0) return sprite_.PlayAt(at);
    sprite_.Position(at + Point2D{Size().x / 2, Size().y / 2});
    sprite_.PlayRotate(rotation);
}
