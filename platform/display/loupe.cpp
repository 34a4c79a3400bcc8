/*
 * Draws a magnifier by rendering the main screen a second time under a shifted projection.
 * DrawLoupe paints the shadow and the rim as full discs, then fills the depth buffer outside the
 * circle with a nearer value, so that the screen drawn next shows only inside it. The order
 * matters: the rim lies outside the circle and would be masked too if it came later.
 */
#include "platform/display/loupe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/display/display.h"
#include "platform/display/gl_renderer.h"

namespace {

// In logical units.
constexpr float kOffsetY = -200;
constexpr float kRadius = 100;
constexpr float kRimWidth = 2;
constexpr float kShadowOffset = 2;

constexpr float kZoom = 1;
// Must be above 0, the depth of the shapes to be hidden, and within the 1024 that the projection
// keeps.
constexpr float kMaskDepth = 100;
// Must be a multiple of 4, since the mask gives each corner of the window a quarter of the circle.
constexpr int kSegments = 64;
constexpr int kQuarter = kSegments / 4;

// Blending leaves the colours as they were, while the depth is still written.
constexpr Rgba kInvisible = {0, 0, 0, 0};
constexpr Rgba kShadow = {0, 0, 0, 128};
constexpr Rgba kOpaqueBlack = {0, 0, 0, kFullByte};

float Sine(int segment) {
    static const auto sines = [] {
        std::array<float, kSegments> table{};
        for (int i = 0; i < kSegments; ++i) {
            table[i] = static_cast<float>(std::sin(i * 2 * std::numbers::pi / kSegments));
        }
        return table;
    }();
    // Wraps, as callers pass segment + 1 and a quarter more for the cosine. The segment must not
    // be negative.
    return sines[segment % kSegments];
}

// Point 0 is the lowest; the others follow counter-clockwise.
PointF OnCircle(PointF center, float radius, int point) {
    return {center.x + radius * Sine(point), center.y + radius * Sine(point + kQuarter)};
}

// The corners must run counter-clockwise on the screen, or culling drops the triangle.
void DrawTriangle(PointF a, PointF b, PointF c, float depth, Rgba color) {
    const std::array<Vertex, 3> vertices = {{{a.x, a.y, depth}, {b.x, b.y, depth}, {c.x, c.y, depth}}};
    GL_DrawTriangle(vertices, color);
}

void DrawDisc(PointF center, float radius, Rgba color) {
    for (int i = 0; i < kSegments; ++i) {
        DrawTriangle(center, OnCircle(center, radius, i), OnCircle(center, radius, i + 1), 0, color);
    }
}

// The logical area for the whole window that puts `center` on the pixel kOffsetY away from the touch.
RectF ShiftedWindow(const ViewportInfo& view, PointF touch, PointF center) {
    const auto real = [](int value) { return static_cast<float>(value); };
    const PointF window = {real(GX_GetScreenSize().x), real(GX_GetScreenSize().y)};
    // Keeps the view's scale over the whole window: 400 units on 800 pixels make a 1000 pixel wide
    // window 500 units wide. If the target is at pixel 250, the area starts 125 units left of the
    // centre.
    const float width = view.exact.w * window.x / real(view.physical.w) / kZoom;
    const float height = width * window.y / window.x;
    const PointF target = GX_LPtoDP(view, PointF{touch.x, touch.y + kOffsetY});
    return {center.x - width * target.x / window.x, center.y - height * target.y / window.y, width, height};
}

// Writes a near depth everywhere in `window` but in the circle.
void MaskOutsideCircle(RectF window, PointF center) {
    const float right = window.x + window.w;
    const float bottom = window.y + window.h;
    const std::array<PointF, 4> corners = {
        {{right, bottom}, {right, window.y}, {window.x, window.y}, {window.x, bottom}}};
    const auto rim = [&](int point) { return OnCircle(center, kRadius, point); };

    // A fan from each corner to its quarter of the circle: segments 0 to 15 belong to the bottom
    // right corner. The rim points are taken backwards to keep the winding.
    for (int i = 0; i < kSegments; ++i) {
        DrawTriangle(corners[i / kQuarter], rim(i + 1), rim(i), kMaskDepth, kInvisible);
    }
    // Fills the gap between neighbouring fans: a window side and the point of the circle nearest
    // to it, such as point 16 for the right side.
    for (int i = 0; i < std::ssize(corners); ++i) {
        const PointF next = corners[(i + 1) % corners.size()];
        DrawTriangle(corners[i], next, rim((i + 1) * kQuarter), kMaskDepth, kInvisible);
    }
}

// Covers what the screen's pictures draw beyond its edges. The upper and lower strips are three
// screens wide and so take in the corners.
void BlackenAround(RectF screen) {
    const auto [x, y, w, h] = screen;
    GL_FillRect({x - w, y, w, h}, kOpaqueBlack);
    GL_FillRect({x + w, y, w, h}, kOpaqueBlack);
    GL_FillRect({x - w, y - h, 3 * w, h}, kOpaqueBlack);
    GL_FillRect({x - w, y + h, 3 * w, h}, kOpaqueBlack);
}

}  // namespace

void DrawLoupe(const ViewportInfo& view, PointF touch) {
    const RectF& screen = view.exact;
    // Keeps the magnified circle inside the screen vertically: on a screen from 0 to 300, a touch
    // at 30 shows the surroundings of 100. Sideways it may reach past the edge, where black shows.
    const PointF center = {touch.x,
                           std::min(std::max(touch.y, screen.y + kRadius), screen.y + screen.h - kRadius)};
    const RectF shown = ShiftedWindow(view, touch, center);
    // This projection stays in force afterwards, until the next GL_InitRender.
    GL_InitRender({0, 0, GX_GetScreenSize().x, GX_GetScreenSize().y}, shown, false);

    DrawDisc({center.x + kShadowOffset, center.y + kShadowOffset}, kRadius + kRimWidth, kShadow);
    // Also serves as the black ground under the screen's own shapes.
    DrawDisc(center, kRadius + kRimWidth, kOpaqueBlack);

    GL_SetDepthTest(true);
    MaskOutsideCircle(shown, center);
    G2_Render(kMainScreen, kMainScreen);
    BlackenAround(screen);
    GL_SetDepthTest(false);
}
