/*
 * Keeps the number of touches left and draws it, with a jump whenever Charge or Refund changes it.
 * Both work through the caller's flag, so a piece is neither charged nor refunded twice in a row.
 * While bounce_ is set, Draw leaves the picture to NumberAnimation, which clears it at the end.
 */
#include "src/puzzle/move_counter.h"

#include "platform/saturate.h"
#include "src/core.h"

namespace {

constexpr Point2D kCounterAt = {194, 443};
constexpr float kRestingScale = 0.5f;

constexpr float kPhasePerFrame = 0.2f;
constexpr float kLastPhase = 6.28318f;
constexpr float kSwell = 0.5f;
constexpr float kJumpHeight = 62.5f;
constexpr float kCoarseStep = 2.5f;

}  // namespace

bool MoveCounter::Charge(bool& taken) {
    if (!taken && touchesLeft_ > 0) {
        taken = true;
        --touchesLeft_;
        bounce_ = Bounce();
    }
    return taken;
}

void MoveCounter::Refund(bool& taken) {
    if (!std::exchange(taken, false)) return;
    ++touchesLeft_;
    bounce_ = Bounce();
}

void MoveCounter::Reset() {
    touchesLeft_ = touchBudget_;
    bounce_.reset();
    noMoreTouch = false;
}

void MoveCounter::UpdateWarning() {
    // Stores the new state while comparing the old one, so the background is touched only in a
    // frame where the flag has changed.
    if (std::exchange(warningShown_, noMoreTouch) == noMoreTouch) return;
    if (noMoreTouch) {
        bgManager.LoadBGXCacheAdd("nomoretouch.bgx", kBG2);
    } else {
        bgManager.ClearMain2();
    }
}

void MoveCounter::Draw() {
    // The sum is made in 64 bits, so that adding one to the largest int cannot overflow.
    counterSprite_.Select(SaturatedInt(int64_t{touchesLeft_} + 1));
    if (bounce_) return NumberAnimation();
    counterSprite_.Position(kCounterAt);
    counterSprite_.PlayScale(kRestingScale);
}

void MoveCounter::NumberAnimation() {
    const float phase = bounce_->phase += kPhasePerFrame;
    bounce_->scale += kSwell * Sin(phase);

    const float step = jump_ == Jump::Coarse ? kCoarseStep : 1;
    // Half the phase gives a single arch over the full turn. Coarse peaks at 62.5 / 2.5 = 25
    // steps.
    const int steps = ToInt(kJumpHeight / step * Sin(phase / 2));
    counterSprite_.Position(kCounterAt - Point2D{0, ToInt(static_cast<float>(steps) * step)});
    counterSprite_.PlayScale(kRestingScale * bounce_->scale);
    if (phase >= kLastPhase) bounce_.reset();
}
