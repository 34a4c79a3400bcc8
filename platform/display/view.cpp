/*
 * Holds the window size and the views of all layers, and converts between window pixels and
 * logical coordinates. A change of the size, the parameters or the rotation lays out all layers
 * again, because they share the pace of the overlay's main view. The conversions and the scissor
 * read the rectangles that the last layout left.
 */
#include "platform/display/view.h"

#include "platform/display/display.h"
#include "platform/display/gl_renderer.h"
#include "platform/display/per_screen.h"
#include "platform/display/view_layout.h"
#include "platform/saturate.h"

namespace {

Point2D screenSize;
PerScreen<ViewportInfo> viewports;

void LayOutAllViews() {
    // A copy, because the loop rewrites the overlay's own views too.
    const ViewParameters pace = viewports.At(LAYER_OVERLAY, kMainScreen).parameters;
    for (const Layer layer : kAllLayers) {
        LayOutViews(screenSize, pace, viewports.At(layer, kMainScreen), viewports.At(layer, kSubScreen));
    }
}

// Multiplies before dividing, so that integers lose less: with 400 pixels from 100 showing 200
// units from 10, the logical 60 becomes 100 + 50 * 400 / 200 = 200. The integer form must not be
// given an empty area.
template <typename Number, typename Point, typename Area>
Point ToWindow(const Rect& physical, const Area& shown, Point logical) {
    const auto axis = [](Number at, int corner, int size, Number shownCorner, Number shownSize) {
        return static_cast<Number>(corner) + (at - shownCorner) * static_cast<Number>(size) / shownSize;
    };
    return {axis(logical.x, physical.x, physical.w, shown.x, shown.w),
            axis(logical.y, physical.y, physical.h, shown.y, shown.h)};
}

// The part of a stretch of pixels that lies within a window of this extent.
struct VisibleSpan {
    // Clamping the end to no less than the start keeps the length from going negative. In an
    // extent of 100, 50 pixels from -20 become 30 from 0, and 10 pixels from 120 become none.
    VisibleSpan(int64_t from, int64_t count, int extent)
        : start(std::clamp(SaturatedInt(from), 0, extent)),
          length(std::clamp(SaturatedInt(from + count), start, extent) - start) {}

    // Must stay declared before `length`, whose initializer reads it.
    int start = 0;
    int length = 0;
};

}  // namespace

void GX_SetScreenSize(int width, int height) {
    screenSize = {std::max(width, 0), std::max(height, 0)};
    LayOutAllViews();
}

Point2D GX_GetScreenSize() { return screenSize; }

void GX_SetViewSize(Screen screen, const ViewParameters& parameters) {
    viewports[screen].parameters = parameters;
    LayOutAllViews();
}

void GX_SetViewRotate(Screen screen, bool rotated) {
    viewports[screen].rotated = rotated;
    LayOutAllViews();
}

// The swap is its own inverse, so the same call also answers which screen is shown in a place.
Screen GX_GetViewOf(Screen screen) {
    if (GX_SetDispSelect() == GXDispSelect::MainBelow) return screen;
    return screen == kMainScreen ? kSubScreen : kMainScreen;
}

ViewportInfo GX_GetViewport(Screen screen) { return viewports[screen]; }
ViewportInfo GX_GetViewport() { return viewports[GX_GetViewOf(kMainScreen)]; }
ViewportInfo GXS_GetViewport() { return viewports[GX_GetViewOf(kSubScreen)]; }

Point2D GX_DPtoLP(Screen screen, Point2D pixel) {
    const ViewportInfo& view = viewports[screen];
    const Rect& physical = view.physical;
    const Rect& logical = view.logical;
    if (physical.w == 0 || physical.h == 0) return {};

    const int64_t x = int64_t{pixel.x} - physical.x;
    const int64_t y = int64_t{pixel.y} - physical.y;
    // Logical x runs down the window and logical y from its right to its left. With 400 by 800
    // pixels and a logical area of 800 by 400, both from 0, 0, pixel 100, 200 becomes 200, 300.
    if (view.rotated) {
        return {SaturatedInt(logical.x + y * logical.w / physical.h),
                SaturatedInt(logical.y + (physical.w - x) * logical.h / physical.w)};
    }
    return {SaturatedInt(logical.x + x * logical.w / physical.w),
            SaturatedInt(logical.y + y * logical.h / physical.h)};
}

WidePoint GX_LPtoDP(const ViewportInfo& view, WidePoint logical) {
    return ToWindow<int64_t>(view.physical, view.logical, logical);
}

PointF GX_LPtoDP(const ViewportInfo& view, PointF logical) {
    return ToWindow<float>(view.physical, view.exact, logical);
}

// The width and the height are converted by themselves, not as the difference of two edges.
void GX_SetScissor(bool on, Screen screen, Rect area) {
    const ViewportInfo& view = viewports[screen];
    const Rect& logical = view.logical;
    // An empty logical area would be a division by zero below; clipping is switched off instead.
    if (!on || logical.w == 0 || logical.h == 0) {
        GL_SetScissor(false, {});
        return;
    }

    // GL counts a scissor box from the window's bottom, so the lower edge of the area is the one
    // that is needed.
    const WidePoint leftBottom = GX_LPtoDP(view, WidePoint{area.x, int64_t{area.y} + area.h});
    // A point this far from the logical corner lands at the physical corner plus the scaled size;
    // taking the corner off again leaves the size. With 300 pixels for 200 units, a width of 50
    // gives 75.
    const WidePoint sizeEnd =
        GX_LPtoDP(view, WidePoint{int64_t{logical.x} + area.w, int64_t{logical.y} + area.h});
    const VisibleSpan x(leftBottom.x, sizeEnd.x - view.physical.x, screenSize.x);
    // Turns y over: in a window 800 high, a lower edge at 600 from the top starts at 200 from the
    // bottom.
    const VisibleSpan y(screenSize.y - leftBottom.y, sizeEnd.y - view.physical.y, screenSize.y);
    GL_SetScissor(true, {x.start, y.start, x.length, y.length});
}
