/*
 * Keeps a drawing as one palette index per pixel and paints on it with dots, lines, stamps and a
 * flood fill. Lines and stamps both come down to Dot(), which leaves out pixels beyond the canvas.
 * Pack() and Unpack() convert to and from a stored form with two pixels to a byte, and ToRgba()
 * looks up the colours for display.
 */
#include "src/puzzle/memo/memo_canvas.h"

#include <numbers>
#include <vector>

#include "src/common.h"
#include "src/graphics/line_walk.h"

namespace {

constexpr Rgba kPalette[16] = {
    {0, 0, 0, 0},         {0, 0, 0, 255},       {255, 255, 255, 255}, {157, 60, 25, 255},
    {241, 159, 112, 255}, {222, 125, 46, 255},  {217, 205, 83, 255},  {122, 135, 45, 255},
    {61, 117, 88, 255},   {75, 134, 150, 255},  {48, 84, 116, 255},   {110, 40, 68, 255},
    {218, 205, 189, 255}, {246, 206, 145, 255}, {159, 105, 61, 255},  {80, 53, 24, 255},
};

// Corners evenly spaced on a circle, joined in one stroke or, for the cross, two.
struct StampShape {
    int corners = 0;
    int strokes = 0;
    int eighthTurns = 0;
};

// In order: a circle, a diagonal cross, a triangle with one corner up, and a square with level
// sides.
constexpr StampShape kStampShapes[] = {{32, 1, 0}, {2, 2, 1}, {3, 1, 0}, {4, 1, 1}};
constexpr int kStampRadii[] = {6, 8};

// A painted span, of which the columns from at.x to `right` have yet to be looked above and below.
struct FILL_POINT {
    Point2D at;
    int right = 0;
};

}  // namespace

// The mask keeps the index within the sixteen entries whatever the byte holds.
Rgba MemoCanvas::PaletteColor(uint8_t index) { return kPalette[index & 0xF]; }

void MemoCanvas::Dot(Point2D at, uint8_t color, int radius) {
    // The dot is centred on the corner between pixels, so the range ends at radius - 1. Radius 1
    // paints a 2 by 2 block, and radius 2 a 4 by 4 block without its corners.
    for (int y = -radius; y < radius; ++y) {
        for (int x = -radius; x < radius; ++x) {
            // Twice the distance to the pixel's centre.
            const int a = 2 * x + 1;
            const int b = 2 * y + 1;
            const Point2D pixel = at + Point2D{x, y};
            if (a * a + b * b <= 4 * radius * radius && Contains(pixel)) Set(pixel, color);
        }
    }
}

void MemoCanvas::Line(Point2D from, Point2D to, uint8_t color, int radius) {
    WalkLine(from, to, [&](Point2D point) { Dot(point, color, radius); });
}

void MemoCanvas::Stamp(Point2D at, int stamp, uint8_t color) {
    // Stamps go in pairs of a small and a large one, so 0 to 7 are valid. Stamp 5 is shape 2, the
    // triangle, with radius 8.
    const StampShape& shape = kStampShapes[stamp / 2];
    const int radius = kStampRadii[stamp % 2];
    const auto corner = [&](int stroke, int index) {
        const float halfTurns = stroke * 0.5f + index * 2.0f / shape.corners + shape.eighthTurns * 0.25f;
        const float angle = halfTurns * std::numbers::pi_v<float>;
        return Point2D{ToInt(at.x + Sin(angle) * radius + 0.5f), ToInt(at.y - Cos(angle) * radius + 0.5f)};
    };
    for (int stroke = 0; stroke < shape.strokes; ++stroke) {
        // One stroke draws as many sides as there are corners, the last ending a full turn on,
        // where the first began. The cross has 2 corners and 2 strokes, which leaves one line for
        // each stroke.
        for (int side = 0; side <= shape.corners - shape.strokes; ++side) {
            Line(corner(stroke, side), corner(stroke, side + 1), color, 1);
        }
    }
}

void MemoCanvas::Fill(Point2D at, uint8_t color) {
    // If the colours were equal, painted pixels would still match the target, and neighbouring
    // rows could push each other's spans without end.
    if (!Contains(at) || At(at) == color) return;
    const uint8_t target = At(at);

    std::vector<FILL_POINT> spans;
    // Finds the left end of the run and paints from there to the right, so a span on the stack is
    // already painted. `end` stops one past the last pixel.
    const auto paintSpan = [&](Point2D left) {
        while (Is({left.x - 1, left.y}, target)) --left.x;
        int end = left.x;
        while (Is({end, left.y}, target)) Set({end++, left.y}, color);
        spans.push_back({left, end - 1});
    };

    paintSpan(at);
    while (!spans.empty()) {
        const auto [point, right] = spans.back();
        if (const Point2D above = {point.x, point.y - 1}; Is(above, target)) {
            paintSpan(above);
        } else if (const Point2D below = {point.x, point.y + 1}; Is(below, target)) {
            paintSpan(below);
        } else if (point.x < right) {
            // Moves on only when neither neighbour needs paint. After a neighbour is painted, its
            // span is worked off first and this column is then looked at again.
            ++spans.back().at.x;
        } else {
            spans.pop_back();
        }
    }
}

void MemoCanvas::Pack(std::span<uint8_t, kPixels / 2> bytes) const {
    for (size_t i = 0; i < bytes.size(); ++i) {
        // The even pixel takes the low half: 3 and 10 become 0xA3. Indices must stay below 16, or
        // the even one would spill into its neighbour.
        bytes[i] = static_cast<uint8_t>(pixels_[2 * i] | pixels_[2 * i + 1] << 4);
    }
}

void MemoCanvas::Unpack(std::span<const uint8_t, kPixels / 2> bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Undoes Pack(): 0xA3 gives 3 and then 10.
        pixels_[2 * i] = bytes[i] & 0xF;
        pixels_[2 * i + 1] = bytes[i] >> 4;
    }
}

void MemoCanvas::ToRgba(std::span<uint8_t, kPixels * 4> rgba) const {
    auto out = rgba.begin();
    for (const uint8_t pixel : pixels_) {
        const Rgba color = PaletteColor(pixel);
        *out++ = color.r;
        *out++ = color.g;
        *out++ = color.b;
        *out++ = color.a;
    }
}
