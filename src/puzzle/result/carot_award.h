#pragma once

#include "src/graphics/animation_shell.h"
#include "src/puzzle/carots.h"

// The main screen on which a solved puzzle's carots run into the player's total.
class CarotAward {
public:
    // Shows the screen, with nothing counted yet.
    explicit CarotAward(int award);

    // Adds the carots at once, counts them over, and waits for the player.
    void Give();

private:
    void Draw();

    AnimationShellObject valueDigits_{"carot_get_number_small.spr"};
    AnimationShellObject totalDigits_{"carot_get_number_big.spr"};
    CarotCount remaining_;
    int newTotal_ = 0;
};
