#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/color.h"
#include "platform/geometry.h"

// One state of the memo's drawing: a palette index for each pixel. Whatever lies outside is clipped.
class MemoCanvas {
public:
    static constexpr int kWidth = 208;
    static constexpr int kHeight = 312;
    static constexpr int kPixels = kWidth * kHeight;
    static constexpr uint8_t kTransparent = 0;
    static constexpr int kStampCount = 8;

    static Rgba PaletteColor(uint8_t index);
    static bool Contains(Point2D at) { return at.x >= 0 && at.x < kWidth && at.y >= 0 && at.y < kHeight; }

    // For a point that the canvas contains.
    uint8_t At(Point2D at) const { return pixels_[at.x + kWidth * at.y]; }

    void Clear() { pixels_.fill(kTransparent); }
    void Dot(Point2D at, uint8_t color, int radius);
    void Line(Point2D from, Point2D to, uint8_t color, int radius);
    // A circle, a cross, a triangle or a square, each small and large.
    void Stamp(Point2D at, int stamp, uint8_t color);
    // Recolours the area of one colour around the point.
    void Fill(Point2D at, uint8_t color);

    // As a save holds it, two pixels to a byte.
    void Pack(std::span<uint8_t, kPixels / 2> bytes) const;
    void Unpack(std::span<const uint8_t, kPixels / 2> bytes);

    void ToRgba(std::span<uint8_t, kPixels * 4> rgba) const;

private:
    bool Is(Point2D at, uint8_t color) const { return Contains(at) && At(at) == color; }
    void Set(Point2D at, uint8_t color) { pixels_[at.x + kWidth * at.y] = color; }

    std::array<uint8_t, kPixels> pixels_{};
};
