/*
 * Moves and fades one piece of furniture. SetState begins a change; Process then shifts the alpha
 * and settles the state, while Draw advances the slide as well as painting, so a piece that is not
 * drawn does not move. The parent is handed in on each call and never kept, so place, layer and
 * picture change as soon as it leaves or enters the room.
 */
#include "src/extras/hotel/furniture.h"

#include "src/core.h"

namespace {

constexpr int kUnset = -1;
constexpr int kFadeStep = 3;     // every other frame
constexpr int kSlideSpeed = 10;  // pixels a frame
constexpr int kFaintestAlpha = 2;
constexpr float kSmokeGrowth = 0.1f;

}  // namespace

oFurnitureObject::oFurnitureObject(const MasterObject::Furniture& layout, HotelSide side) : layout_(layout) {
    layout_.onParent = To16Bits(layout.onParent);
    at_ = layout_.at = To16Bits(layout.at);
    if (layout.drawOrderOnParent == kUnset) layout_.drawOrderOnParent = layout.drawOrder;

    // The sheet holds Dovric's thirty pictures, then Tamo's.
    picture_.Load("furniture_1.spr");
    // Item 5 is picture 5 in Dovric's room and 5 + 30 = 35 in Tamo's. The sum is taken in 64 bits
    // so that an odd item number from a script cannot overflow.
    picture_.Select(SaturatedInt(int64_t{layout.item} + side * kHotelItems));
    pictureOnParent_.Load("furniture_2.spr");
    if (layout.parentAnimation != kUnset) pictureOnParent_.Select(layout.parentAnimation);
}

void oFurnitureObject::SetState(State state, const oFurnitureObject* parent) {
    state_ = state;
    // A vanishing piece starts opaque, to have something to fade from.
    alpha_ = state == State::Vanishing || state == State::Shown ? kOpaque : 0;
    if (state == State::Appearing) {
        at_ = GetPosition(parent);
        smokeSprite_.Reset();
        smokeScale_ = 1;
    }
}

Point2D oFurnitureObject::GetPosition(const oFurnitureObject* parent) const {
    return parent ? To16Bits(parent->at_ + layout_.onParent) : layout_.at;
}

int oFurnitureObject::GetDrawOrder(const oFurnitureObject* parent) const {
    return parent ? layout_.drawOrderOnParent : layout_.drawOrder;
}

void oFurnitureObject::Process() {
    if (FrameClock % 2 == 0) return;
    if (state_ == State::Appearing) {
        alpha_ = Approach(alpha_, kOpaque, kFadeStep);
        if (alpha_ == kOpaque) state_ = State::Shown;
    } else if (state_ == State::Vanishing) {
        alpha_ = Approach(alpha_, 0, kFadeStep);
        if (alpha_ == 0) state_ = State::Hidden;
    }
}

void oFurnitureObject::Draw(const oFurnitureObject* parent) {
    if (alpha_ < kFaintestAlpha) return;
    const Point2D target = GetPosition(parent);
    // Each axis moves by itself: a place 30 pixels across and 10 down is reached in three frames
    // across and one down. The target is worked out anew each frame, so a piece follows a parent
    // that is still sliding.
    at_ = {Approach(at_.x, target.x, kSlideSpeed), Approach(at_.y, target.y, kSlideSpeed)};

    // The other picture waits until the piece has arrived; during the slide the plain one is used.
    const bool onParent = parent && at_ == target && layout_.parentAnimation != kUnset;
    (onParent ? pictureOnParent_ : picture_).PlayAt(at_, alpha_);
}

void oFurnitureObject::DrawSmoke(const oFurnitureObject* parent) {
    if (state_ != State::Appearing) return;
    smokeSprite_.Position(GetPosition(parent) +
                          Point2D{picture_.CurrentWidth() / 2, picture_.CurrentHeight() / 2});
    smokeSprite_.PlayScale(smokeScale_);
    // Grows with each draw, 1, 1.1, 1.2, until the piece is fully shown; SetState puts it back to
    // 1.
    smokeScale_ += kSmokeGrowth;
}
