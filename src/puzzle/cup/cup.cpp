/*
 * Runs one cup as a state machine that advances with Process and is painted by Draw. A lift leads
 * through Rising to Floating; from there a tap lowers the cup, or PourInto sends it through the
 * pour phases and then down. The pouring cup changes both amounts, while the receiver waits in
 * Receiving until the other sets it to Idle. SetState clears the tilt, the bob and the pour phase,
 * so whatever is needed from them must be read before it.
 */
#include "src/puzzle/cup/cup.h"

#include <algorithm>
#include <numbers>

#include "src/core.h"
#include "src/puzzle/piece_area.h"

namespace {

constexpr int kFloatHeight = 80;
constexpr int kPourY = 185;
constexpr int kLiquidMargin = 2;  // on the right
constexpr int kHeadroom = 5;      // above a full cup's liquid

// For each frame.
constexpr int kSpeed = 10;
constexpr int kLoweringSpeed = 20;
constexpr int kTipDegrees = 10;
constexpr int kFlow = 2;
constexpr float kBobRadians = 0.05f;

constexpr int kBobHeight = 20;
constexpr int kBobKeptOnLowering = 8;
constexpr int kFullTip = 90;
constexpr int kLeastShownAmount = 2;

constexpr int kSoundPutDown = 166;
constexpr int kSoundPour = 167;

// Moves a value by at most `step` toward the target, and answers whether it is there.
bool StepToward(int& value, int target, int step) {
    value = Approach(value, target, step);
    return value == target;
}

}  // namespace

oCupObject::oCupObject(const AnimationShellObject& picture, Point2D foot, int capacity, int goal)
    : sprite_(picture),
      home_{foot.x, foot.y - (picture.CurrentHeight() + 1) / 2},
      center_(home_),
      capacity_(capacity),
      goal_(goal) {}

void oCupObject::Reset(bool full) {
    center_ = home_;
    bob_ = 0;
    amount_ = full ? capacity_ : 0;
    SetState(State::Idle);
}

// The area is taken around center_, without the bob, so it stays still while the picture floats.
bool oCupObject::Touched() const { return pen.Released() && pen.InArea(AreaAround(sprite_, center_)); }

void oCupObject::PourInto(oCupObject& receiver) {
    // Only what fits is poured: with 80 here and 20 of 50 in the receiver, 30 moves and this cup
    // stops at 50.
    targetAmount_ = amount_ - std::min(amount_, receiver.capacity_ - receiver.amount_);
    // The pointer is used until the pour is done, so the receiver must keep its address until
    // then.
    pourTarget_ = &receiver;
    receiver.SetState(State::Receiving);
    SetState(State::Pouring);
}

void oCupObject::SetState(State state) {
    state_ = state;
    pourPhase_ = PourPhase::Climb;
    pourAngle_ = 0;
    bobPhase_ = 0;
}

// Motion.

void oCupObject::Process(bool tapped) {
    if (Is(State::Rising)) Rise();
    if (Is(State::Floating) && tapped) {
        // Keeps part of the bob as real height before SetState clears the phase: at its lowest the
        // cup is shown 20 pixels down, and keeps 8.
        center_.y += ToInt(Sin(bobPhase_) * kBobKeptOnLowering);
        SetState(State::Lowering);
    }
    if (Is(State::Lowering)) Lower();
    if (Is(State::Pouring)) Pour();
}

void oCupObject::Rise() {
    if (home_.y - center_.y >= kFloatHeight) return SetState(State::Floating);
    center_.y -= kSpeed;
}

void oCupObject::Lower() {
    // Read before the move, so the sound and the idle state come one call after the cup reaches
    // its place.
    const bool down = center_.y >= home_.y;
    center_.y = std::min(center_.y + kLoweringSpeed, home_.y);
    if (!down) return;
    sound.PlaySound(kSoundPutDown);
    SetState(State::Idle);
}

void oCupObject::Pour() {
    switch (pourPhase_) {
        case PourPhase::Climb: return Climb();
        case PourPhase::Approach:
            if (!MoveToTarget()) return;
            sound.PlaySound(kSoundPour);
            pourPhase_ = PourPhase::Tip;
            return;
        case PourPhase::Tip:
            // Liquid already runs while the cup tips: nine calls of 10 degrees move up to 18
            // tenths.
            if (StepToward(pourAngle_, kFullTip, kTipDegrees)) pourPhase_ = PourPhase::Drain;
            return DoFill();
        case PourPhase::Drain:
            DoFill();
            if (amount_ == targetAmount_) pourPhase_ = PourPhase::Right;
            return;
        case PourPhase::Right:
            if (StepToward(pourAngle_, 0, kTipDegrees)) pourPhase_ = PourPhase::Return;
            return;
        case PourPhase::Return:
            if (MoveBack()) pourPhase_ = PourPhase::Done;
            return;
        case PourPhase::Done: pourTarget_->SetState(State::Idle); return SetState(State::Lowering);
    }
}

void oCupObject::Climb() {
    center_.y -= kSpeed;
    if (center_.y >= kPourY) return;
    center_.y = kPourY;
    pourPhase_ = PourPhase::Approach;
}

bool oCupObject::MoveToTarget() {
    const int reach = sprite_.CurrentHeight() * 3 / 4;
    const int target = pourTarget_->center_.x;
    // The goal is the nearest x within reach, so the cup stays on its own side of the receiver. At
    // a height of 120 the reach is 90: going from x = 100 toward 300, it stops at 210.
    return StepToward(center_.x, Clamp(center_.x, target - reach, target + reach), kSpeed);
}

bool oCupObject::MoveBack() { return StepToward(center_.x, home_.x, kSpeed); }

void oCupObject::DoFill() {
    // The last flow is cut to what remains, so the amount lands exactly on the target that Drain
    // waits for.
    const int flow = std::min(kFlow, amount_ - targetAmount_);
    amount_ -= flow;
    pourTarget_->amount_ += flow;
}

// Drawing.

void oCupObject::Draw(Rgb555 liquidColor) {
    if (Is(State::Floating)) bobPhase_ += kBobRadians;
    bob_ = ToInt(Sin(bobPhase_) * kBobHeight);

    // The angle is tested first because pourTarget_ is null before the first pour.
    const bool tipsLeft = pourAngle_ > 0 && center_.x >= pourTarget_->center_.x;
    const auto tilt = static_cast<float>(tipsLeft ? 360 - pourAngle_ : pourAngle_);
    if (amount_ >= kLeastShownAmount) DrawLiquid(liquidColor, tilt);
    sprite_.Position(ShownCenter());
    sprite_.PlayRotate(tilt);
}

void oCupObject::DrawLiquid(Rgb555 color, float tilt) const {
    const int width = sprite_.CurrentWidth();
    const int height = sprite_.CurrentHeight();
    const int left = -width / 2;
    const int right = left + width - kLiquidMargin;
    const int bottom = height / 2;
    // Whole-number division would give 0 for any cup that is not full. At height 100, a half-full
    // cup has its top at 50 - 50 + 5 = 5 below the centre.
    const int top = bottom - ToInt(static_cast<float>(amount_) / capacity_ * height) + kHeadroom;

    const float radians = tilt * std::numbers::pi_v<float> / 180;
    const Point2D center = ShownCenter();
    // Turns an offset about the centre. Y grows downward, so a positive tilt is clockwise: at 90
    // degrees (0, -45) becomes (45, 0).
    const auto corner = [&](int dx, int dy) {
        return Point2D{ToInt(center.x + Cos(radians) * dx - Sin(radians) * dy),
                       ToInt(center.y + Cos(radians) * dy + Sin(radians) * dx)};
    };
    draw.Triangle(corner(left, bottom), corner(right, bottom), corner(left, top), color);
    draw.Triangle(corner(right, bottom), corner(left, top), corner(right, top), color);
    ++tBlockManager.drawCount;
}
