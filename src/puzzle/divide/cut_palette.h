#pragma once

#include <array>
#include <optional>

#include "src/widgets/button.h"

// The four colours that one type of cut puzzle offers for its lines. The background shows them.
class CutPalette {
public:
    CutPalette();

    // The text colour that the player has just chosen, if any.
    std::optional<int> TakeChoice();

    // Draws the frame around the chosen colour, and follows the pen.
    void Process();

private:
    std::array<oButtonObject, 4> colourButtons_;
    AnimationShellObject paletteSprite_;
};
