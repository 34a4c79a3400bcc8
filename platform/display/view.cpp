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
    const ViewParameters pace = viewports.At(LAYER_OVERLAY, kMainScreen).parameters;
    for (const Layer layer : kAllLayers) {
        LayOutViews(screenSize, pace, viewports.At(layer, kMainScreen), viewports.At(layer, kSubScreen));
    }
}

// The part of a stretch of pixels that lies within a window of this extent.
struct VisibleSpan {
    VisibleSpan(int64_t from, int64_t count, int extent)
        : start(std::clamp(SaturatedInt(from), 0, extent)),
          length(std::clamp(SaturatedInt(from + count), start, extent) - start) {}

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
    if (view.rotated) {
        return {SaturatedInt(logical.x + y * logical.w / physical.h),
                SaturatedInt(logical.y + (physical.w - x) * logical.h / physical.w)};
    }
    return {SaturatedInt(logical.x + x * logical.w / physical.w),
            SaturatedInt(logical.y + y * logical.h / physical.h)};
}

void GX_SetScissor(bool on, Screen screen, Rect area) {
    const Rect& physical = viewports[screen].physical;
    const Rect& logical = viewports[screen].logical;
    if (!on || logical.w == 0 || logical.h == 0) {
        GL_SetScissor(false, {});
        return;
    }

    const auto across = [&](int64_t units) { return units * physical.w / logical.w; };
    const auto down = [&](int64_t units) { return units * physical.h / logical.h; };
    const int64_t left = physical.x + across(int64_t{area.x} - logical.x);
    const int64_t bottom = physical.y + down(int64_t{area.y} + area.h - logical.y);
    const VisibleSpan x(left, across(area.w), screenSize.x);
    const VisibleSpan y(screenSize.y - bottom, down(area.h), screenSize.y);
    GL_SetScissor(true, {x.start, y.start, x.length, y.length});
}
