/*
 * Keeps a balance around one number, tilt_, from which the plates' heights, the beam's angle and
 * the hit tests on loaded weights are derived. Loading a plate changes only where the beam would
 * rest; it turns when the owner calls a stepping method. A weighing is WeighClicked, then
 * SetTouch, then the steps.
 */
#include "src/puzzle/scale/scale.h"

#include "platform/saturate.h"
#include "src/core.h"

namespace {

using Where = WeightSet::Where;

constexpr Point2D kPivot = {334, 265};
constexpr int kLeftPlateX = 74;
constexpr int kRightPlateX = 374;
constexpr Point2D kStandsAt[] = {{164, 307}, {464, 307}};
constexpr Point2D kButtonAt = {311, 325};
constexpr Point2D kCountAt = {371, 333};

// A step turns the beam by a degree and moves the plates by two and a half pixels.
constexpr int kFullTilt = 16;
constexpr int kHalfPixelsPerStep = 5;

constexpr int kSoundPickUp = 156;
constexpr int kSoundPutDown = 157;
constexpr int kSoundWeigh = 158;

}  // namespace

oScaleObject::oScaleObject()
    : countSprite_("scale_count.spr", kCountAt),
      weighButton_({.at = kButtonAt, .sheet = "scale.spr", .animation = "button", .clickSound = kSoundWeigh}),
      hand_({.picked = {kSoundPickUp}, .dropped = {kSoundPutDown}}) {
    weighButton_.disabled = true;
}

int oScaleObject::WeightsOnPlates() const {
    return weights_.Count(Where::LeftPlate) + weights_.Count(Where::RightPlate);
}

bool oScaleObject::BothPlatesLoaded() const {
    return weights_.Count(Where::LeftPlate) > 0 && weights_.Count(Where::RightPlate) > 0;
}

void oScaleObject::SetNumTouch(int weighings) { weighings_ = weighingsLeft_ = weighings; }

void oScaleObject::Reset() {
    tilt_ = 0;
    weighingsLeft_ = weighings_;
    hand_.Empty();
    weights_.Shuffle();
    weighButton_.disabled = true;
}

// Weighing.

bool oScaleObject::WeighClicked() {
    // Lifting the last weight off the plates leaves the button enabled until a drop, so the plates
    // are counted here again.
    return weighingsLeft_ > 0 && weighButton_.Clicked() && WeightsOnPlates() > 0;
}

void oScaleObject::SetTouch() {
    if (--weighingsLeft_ == 0) weighButton_.disabled = true;
}

int oScaleObject::RestingTilt() const {
    return weights_.RightHeavy() ? -kFullTilt : weights_.LeftHeavy() ? kFullTilt : 0;
}

// One step at most, and none at the target, so extra calls change nothing: from 0 to 16 takes 16
// calls.
void oScaleObject::StepToward(int tilt) { tilt_ += Clamp(tilt - tilt_, -1, 1); }

void oScaleObject::Push(int direction) { StepToward(direction * kFullTilt); }

int oScaleObject::Sag(Where where) const {
    // The division drops the half pixel on either side of zero, so the plates move equally: at
    // tilt 3 the left sag is 15 / 2 = 7 and the right one -7.
    const int steps = where == Where::LeftPlate ? tilt_ : where == Where::RightPlate ? -tilt_ : 0;
    return steps * kHalfPixelsPerStep / 2;
}

// Playing.

void oScaleObject::Process(bool process) {
    if (process) {
        weighButton_.Process();
        PickUpTouched();
    }
    DrawAll(true);
}

void oScaleObject::PickUpTouched() {
    const auto touched = [this](const oWeightObject& weight) { return weight.Touched(Sag(weight.where)); };
    if (oWeightObject* weight = hand_.PickUp(weights_.All(), touched)) weights_.PickUp(*weight);
}

void oScaleObject::Drop(oWeightObject& weight) {
    weights_.RePositionWeight(weight, tilt_);
    if (weighingsLeft_ > 0) weighButton_.disabled = WeightsOnPlates() == 0;
}

// Drawing.

void oScaleObject::DrawAll(bool process) {
    DrawBalance();
    // With no weighings left this selects 1. The sum is made in 64 bits lest it overflow.
    countSprite_.Select(SaturatedInt(int64_t{weighingsLeft_} + 1));
    countSprite_.Play();

    oWeightObject* held = hand_.Held();
    for (oWeightObject& weight : weights_.All()) {
        if (&weight != held) weight.Draw(Sag(weight.where));
    }
    if (!held) return;
    if (process) hand_.Carry(&oWeightObject::FollowPen, [this](oWeightObject& weight) { Drop(weight); });
    // Drawn last, it lies over the others. If it was dropped just now, `where` is already its new
    // place, whose sag applies.
    held->Draw(Sag(held->where));
}

void oScaleObject::DrawBalance() {
    scaleSprite_.Select("middle");
    scaleSprite_.Position(kPivot);
    // A sunken left side is written as 360 less the tilt: 16 gives 344, while -16 gives 16.
    scaleSprite_.PlayRotate(static_cast<float>(tilt_ > 0 ? 360 - tilt_ : -tilt_));
    scaleSprite_.Select("Plate");
    scaleSprite_.PlayAt({kLeftPlateX, WeightSet::kPlateY + Sag(Where::LeftPlate)});
    scaleSprite_.PlayAt({kRightPlateX, WeightSet::kPlateY + Sag(Where::RightPlate)});
    scaleSprite_.Select("Block");
    for (const Point2D at : kStandsAt) scaleSprite_.PlayAt(at);
}
