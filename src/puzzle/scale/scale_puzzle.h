#pragma once

#include "src/puzzle/puzzle_base.h"
#include "src/puzzle/scale/scale.h"

// "Scale": the player finds the odd one among like weights in a few weighings.
class qScaleObject final : public qBaseObject {
public:
    qScaleObject();

    void AddWeights(int count) override;
    void RandomLightWeight() override { scale_.Weights().ChooseOdd(WeightSet::OddKind::Light); }
    void RandomHeavyWeight() override { scale_.Weights().ChooseOdd(WeightSet::OddKind::Heavy); }
    void RandomLightOrHeavyWeight() override;
    void SetNumTouch(int weighings) override { scale_.SetNumTouch(weighings); }

    void Do() override;
    void DrawAll(bool process) override;

private:
    void OnRetry() override;
    void OnJudge();

    void LevelWhenEmptied();
    void Weigh();
    // The beam sways and comes back, to show that it has not stuck.
    void DoFakeBalance();
    // Runs frames, in each of which `move` takes the beam a step on. It is told the frame, from 0.
    template <typename Move>
    void Swing(int frames, Move move);

    oScaleObject scale_;
    AnimationShellObject answerPlace_;
    bool wasLoaded_ = false;  // a plate held a weight before this frame
};
