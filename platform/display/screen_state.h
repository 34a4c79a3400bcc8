// What display.h records and G2_Render draws. Not for the game, which goes through display.h.
#pragma once

#include <array>
#include <vector>

#include "platform/display/display.h"

struct BGPLANE {
    std::array<Texture, 2> pictures;  // the second lies one frame below the first
    Point2D scroll;
    Rgba tint;  // its alpha is not used
    int priority = 0;
};

struct BlendState {
    int mask1 = kMaskNone;  // the translucent planes
    int mask2 = kMaskNone;
    int alpha = 0;  // to kOpaque
};

struct WindowState {
    bool on = false;
    int insideMask = kMaskNone;
    int outsideMask = kMaskNone;
    Rect area;
};

struct ScreenState {
    std::array<BGPLANE, kPlaneCount> bgPlanes;
    BlendState blendState;
    WindowState windowState;
    int masterBrightness = 0;
    std::array<std::vector<PRIMITIVE>, kPriorityCount> primitiveLists;
};

// Of the current layer.
ScreenState& GX_GetScreenState(Screen screen);

// True when G2_Render would draw nothing for this screen of the current layer.
bool G2_IsBlank(Screen screen);

// From 0-31, the range of a colour channel and of the game's alpha, to 0-255.
constexpr uint8_t FiveBitsToByte(int value) { return static_cast<uint8_t>(value * kFullByte / kOpaque); }
