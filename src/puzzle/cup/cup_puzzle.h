#pragma once

#include "src/puzzle/cup/cup_manager.h"
#include "src/puzzle/puzzle_base.h"

// "Cup": the player measures out amounts by pouring between cups. There is no wrong answer.
class qCupObject final : public qBaseObject {
public:
    qCupObject();

    void AddCup(Text sheet, Point2D at, int animation, int capacity, int goal) override;
    void SetLiquidColor(int r, int g, int b) override { cups_.SetLiquidColor(rgb16(r, g, b)); }

    void Do() override;
    void DrawAll(bool process) override;

private:
    void OnRetry() override { cups_.Reset(); }
    bool Check() override { return cups_.Check(); }
    // What to tap next.
    void DrawHint();

    oCupManagerObject cups_;
    AnimationShellObject hintSprite_;
    float hintPhase_ = 0;  // radians
};
