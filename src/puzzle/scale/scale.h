#pragma once

#include "src/puzzle/hand.h"
#include "src/puzzle/scale/weight_set.h"
#include "src/widgets/button.h"

// A balance with its weights. It moves only when it is told to, and can be used only so many times.
class oScaleObject {
public:
    oScaleObject();

    WeightSet& Weights() { return weights_; }
    int WeightsOnPlates() const;
    bool BothPlatesLoaded() const;

    // The number of weighings.
    void SetNumTouch(int weighings);
    // Levels the beam, gives the weighings back and shuffles the weights.
    void Reset();

    // The weigh button was clicked, and there is something to weigh and a weighing left.
    bool WeighClicked();
    // Uses a weighing.
    void SetTouch();

    // The steps by which the left plate has sunk and the right one risen, from -16 to 16.
    int Tilt() const { return tilt_; }
    // The beam is not yet where its load would take it.
    bool WillMove() const { return tilt_ != RestingTilt(); }
    // One step: toward there, toward level, or down (1) or up (-1) on the left.
    void DoBalance() { StepToward(RestingTilt()); }
    void DoBalanceMiddle() { StepToward(0); }
    void Push(int direction);

    // Draws. A held weight always follows the pen, but picking one up and the button need `process`.
    void Process(bool process);
    // The same without those two; here a held weight follows the pen only with `process`.
    void DrawAll(bool process);

private:
    int RestingTilt() const;
    void StepToward(int tilt);
    int Sag(WeightSet::Where where) const;

    void PickUpTouched();
    void Drop(oWeightObject& weight);
    void DrawBalance();

    AnimationShellObject scaleSprite_{"scale.spr"};
    AnimationShellObject countSprite_;
    oButtonObject weighButton_;
    WeightSet weights_;
    Hand<oWeightObject> hand_;
    int tilt_ = 0;
    int weighings_ = 2;
    int weighingsLeft_ = weighings_;
};
