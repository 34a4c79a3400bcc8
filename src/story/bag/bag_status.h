#pragma once

#include "platform/fixed_text.h"
#include "src/graphics/animation_shell_obj.h"
#include "src/text/rubi.h"

// The bag's upper screen: puzzles, carots, hint coins and their medal, the play time and the place.
class BagStatus {
public:
    BagStatus();

    // In every frame.
    void Draw();

private:
    void DrawCounts();
    void DrawPlayTime(int seconds);

    AnimationShellOBJObject smallDigits_{"status_number.sbj"};
    AnimationShellOBJObject largeDigits_{"status_number2.sbj"};
    AnimationShellOBJObject medal_;
    AnimationShellOBJObject walker_;
    AnimationShellOBJObject centerLine_;
    FixedText<128> place_;
    CRubi rubi_;
};

// From 1 to 5.
int MedalForHintCoins(int coins);
