// Keys and touch, as the latest render call delivered them.
#pragma once

#include <array>
#include <cstdint>

#include "platform/geometry.h"

inline constexpr uint16_t KEY_A = 0x1;
inline constexpr uint16_t KEY_B = 0x2;  // the device's Back key
inline constexpr uint16_t KEY_SELECT = 0x4;
inline constexpr uint16_t KEY_START = 0x8;
inline constexpr uint16_t KEY_RIGHT = 0x10;
inline constexpr uint16_t KEY_LEFT = 0x20;
inline constexpr uint16_t KEY_UP = 0x40;
inline constexpr uint16_t KEY_DOWN = 0x80;
inline constexpr uint16_t KEY_R = 0x100;
inline constexpr uint16_t KEY_L = 0x200;
inline constexpr uint16_t KEY_X = 0x400;
inline constexpr uint16_t KEY_Y = 0x800;
inline constexpr uint16_t KEY_PAD_TOGGLE = 0x1000;
inline constexpr uint16_t KEY_FAST = 0x2000;  // toggles triple speed

struct TPData {
    int x = 0;  // the first finger in logical coordinates of the main screen; 0, 0 without a touch
    int y = 0;
    bool touch = false;
    uint16_t validity = 0;         // always 0: both coordinates are valid
    std::array<Point2D, 2> raw{};  // both fingers in window pixels, kept after they lift
    bool multi = false;
};

void TP_Init();

// Copies the touch record and answers 0, success.
int TP_RequestRawSampling(TPData* out);

// Stores finger 0 or 1; finger 0 is also converted with the current layer's main view.
void TP_SetPos(TPData* record, int index, int x, int y);

uint16_t PAD_Read();

// What the activity passes with each displayed frame.
struct HostInput {
    int keys = 0;
    int touchCount = 0;
    std::array<PointF, 2> fingers{};  // window pixels
};

// Render thread: takes over the input and runs `frames` game frames (0-6, tripled in fast mode).
void RunGameFrames(int frames, const HostInput& input);
