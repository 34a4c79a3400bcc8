#pragma once

#include "src/graphics/animation_shell_base.h"

// A field of digits, filled from the right. A longer number shows only its last digits.
struct NumberField {
    Point2D at;  // of the leftmost place
    int places = 1;
    int spacing = 0;
    bool leadingZeros = false;
};

// The animation of such a handle that shows the last digit of a value that is not negative.
constexpr int DigitAnimation(int value) { return value % 10 + 1; }

// Draws with a handle whose animation d + 1 shows the digit d.
void DrawNumber(AnimationShellBaseObject& digits, int value, const NumberField& field);

// The places that a number fills: 1 for 0.
int CountDigits(int value);
