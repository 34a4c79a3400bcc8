// The main screen's blending, as the puzzle screens use it.
#pragma once

#include "platform/display/display.h"

// For what glows or blinks over the board.
inline void BeginPuzzleBlend() { G2_SetBlendAlpha(kMaskBG0, kMaskBG1 | kMaskBG3, 15, 15); }
inline void EndPuzzleBlend() { G2_SetBlendAlpha(kMaskBG0, kMaskBackdrop, 0, 0); }
