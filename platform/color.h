#pragma once

#include <cstdint>

// Five bits each of red (the lowest), green and blue.
using Rgb555 = uint16_t;

inline constexpr Rgb555 kBlack = 0x0000;
inline constexpr Rgb555 kWhite = 0x7FFF;

constexpr int Red(Rgb555 color) { return color & 0x1F; }
constexpr int Green(Rgb555 color) { return color >> 5 & 0x1F; }
constexpr int Blue(Rgb555 color) { return color >> 10 & 0x1F; }

// The game's alpha values run from 0 to this.
inline constexpr int kOpaque = 31;

// A colour as the renderer takes it, each channel from 0 to kFullByte.
inline constexpr uint8_t kFullByte = 255;
struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr bool operator==(const Rgba&) const = default;
};
