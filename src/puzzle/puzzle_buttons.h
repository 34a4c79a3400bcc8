// The two answers to a question that a puzzle screen asks: whether to buy a hint, or to leave.
#pragma once

#include "src/widgets/standard_buttons.h"

inline oButtonObject PuzzleYesButton() {
    constexpr int kSoundAgree = 18;
    return YesButton({404, 384}, kSoundAgree);
}

inline oButtonObject PuzzleNoButton() { return NoButton({164, 384}); }
