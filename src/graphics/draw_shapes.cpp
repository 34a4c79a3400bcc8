/*
 * Draws boxes, triangles, lines and pen strokes. DrawLine builds its shape from two triangles in
 * fixed point, while DotLine and FontLine visit whole pixels through WalkLine. DrawBox2, DrawLine
 * and DotLine each add one to the shared draw count, however many pieces they queue; DrawBoxFloat
 * and Triangle add nothing.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/display/display.h"
#include "src/common.h"
#include "src/graphics/coverage_grid.h"
#include "src/graphics/draw.h"
#include "src/graphics/line_walk.h"
#include "src/graphics/texture_block_manager.h"
#include "src/text/font.h"

namespace {

constexpr int kDotSize = 5;
constexpr int kLastDotX = 679;

constexpr int kFirstFontDotX = 74;
constexpr int kLastFontDotX = 689;
constexpr Point2D kCoverageShift = {5, 5};

PointF ToFloat(Point2D point) { return {static_cast<float>(point.x), static_cast<float>(point.y)}; }

RectF ToFloat(Rect area) {
    return {static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.w),
            static_cast<float>(area.h)};
}

// The functions below work on points in fixed point.

Point2D ToFixed(Point2D point) { return {point.x * kFixedOne, point.y * kFixedOne}; }

PointF FromFixed(Point2D point) {
    return {static_cast<float>(point.x) / kFixedOne, static_cast<float>(point.y) / kFixedOne};
}

Point2D Scaled(Point2D vector, Fixed factor) {
    // Rounds half up, but towards zero below it: a line drawn up or to the left reaches 1/4096 pixel less
    // far.
    const auto times = [&](int64_t value) {
        // The product needs 64 bits: with a full unit vector it passes 32 bits from a line width
        // of 256 on.
        return static_cast<Fixed>((value * factor + kFixedOne / 2) / kFixedOne);
    };
    return {times(vector.x), times(vector.y)};
}

// The unit vector along a distance in pixels; to the right for none.
Point2D Direction(Point2D distance) {
    // Avoids dividing by a zero length, and lets DrawLine turn two equal ends into a square.
    if (distance == Point2D{}) return {kFixedOne, 0};
    const int64_t square = int64_t{distance.x} * distance.x + int64_t{distance.y} * distance.y;
    // From 725 pixels on, the square is too large for fixed point.
    const Fixed length = square <= INT32_MAX / kFixedOne ? FX_Sqrt(static_cast<Fixed>(square * kFixedOne))
                                                         : ToInt(std::sqrt(square) * kFixedOne);
    // For a distance of (3, 4) the length is 5 and the result about (0.6, 0.8) in fixed point.
    return {FX_Div(distance.x * kFixedOne, length), FX_Div(distance.y * kFixedOne, length)};
}

}  // namespace

void DrawObject::DrawBox2(Rect area, Rgb555 color, int alpha, Screen screen) {
    G2_DrawBox(ToFloat(area), color, alpha, screen);
    ++tBlockManager.drawCount;
}

void DrawObject::DrawBoxFloat(RectF area, Rgb555 color, int alpha) {
    G2_DrawBox(area, color, alpha, kMainScreen);
}

void DrawObject::Triangle(Point2D a, Point2D b, Point2D c, Rgb555 color) {
    G2_Triangle(ToFloat(a), ToFloat(b), ToFloat(c), color, kOpaque);
}

void DrawObject::DrawLine(Point2D from, Point2D to, Rgb555 color, int width) {
    from = To16Bits(from);
    to = To16Bits(to);
    // Half the width plus 1/32 pixel, used both sideways and past the ends. For width 5 that is
    // 10240 + 128 = 10368, or about 2.53 pixels.
    const Fixed reach = width * (kFixedOne / 2) + kFixedOne / 32;
    const Point2D direction = Direction(to - from);
    const Point2D along = Scaled(direction, reach);
    // The direction turned by a quarter, so it keeps its unit length.
    const Point2D across = Scaled({-direction.y, direction.x}, reach);
    const Point2D start = ToFixed(from) - along;
    const Point2D end = ToFixed(to) + along;

    // The two triangles share the diagonal from end + across to start - across.
    G2_Triangle(FromFixed(start + across), FromFixed(end + across), FromFixed(start - across), color,
                kOpaque);
    G2_Triangle(FromFixed(end + across), FromFixed(start - across), FromFixed(end - across), color, kOpaque);
    ++tBlockManager.drawCount;
}

void DrawObject::DotLine(Point2D from, Point2D to, Rgb555 color) {
    from = To16Bits(from);
    to = To16Bits(to);

    // The line keeps its slope, but starts, and if it is a flat one also ends, within the bounds.
    const Point2D first = {Clamp(from.x, 0, kLastDotX), from.y};
    const int height = std::abs(to.y - from.y);
    const bool flat = std::abs(to.x - from.x) > height;
    // A flat line from x -10 to 100 starts at 0 and would run on to 110 with its slope kept; 100
    // steps end it at 100.
    int stepsLeft = flat ? std::abs(Clamp(to.x, 0, kLastDotX) - first.x) : height;
    WalkLine(first, first + (to - from), [&](Point2D at) {
        // The start is visited before any step, so n steps draw n + 1 boxes. WalkLine cannot be
        // stopped, so the remaining points are passed over.
        if (stepsLeft-- < 0) return;
        G2_DrawBox(ToFloat(Rect{at.x, at.y, kDotSize, kDotSize}), color, kOpaque, kMainScreen);
    });
    ++tBlockManager.drawCount;
}

void DrawObject::FontLine(Point2D from, Point2D to, CoverageGrid* grid, bool noDraw) {
    WalkLine(To16Bits(from), To16Bits(to), [&](Point2D at) {
        if (!noDraw) font.Dot(at);
        // A dot at (169, 133) is marked at (164, 128), which is cell (40, 40) of the grid. With
        // noDraw the stroke is recorded without being drawn.
        if (grid) grid->MarkCoverageGrid(at - kCoverageShift);
    });
}

void DrawObject::FontDot(Point2D at, CoverageGrid* grid) {
    // Points too far left are dropped, but those too far right are pulled back to the last column:
    // x 73 draws nothing, x 700 draws at 689.
    if (at.x < kFirstFontDotX) return;
    at.x = std::min(at.x, kLastFontDotX);
    FontLine(at, at, grid);
}
