// Where each layer's two screens lie in the window, and how much of their logical frames they show. The
// screens stack vertically, showing more width in a wide window and more height in a tall one.
#pragma once

#include <cstdint>

#include "platform/display/layer.h"
#include "platform/geometry.h"

// The logical area that a screen shows at the widest, the middle and the tallest window aspect, centred in
// a frame of wideWidth by midHeight. A screen whose heights are 0 takes no room.
struct ViewParameters {
    int midWidth = 0;
    int wideHeight = 0;
    int wideWidth = 0;
    int midHeight = 0;
    int tallWidth = 0;
    int tallHeight = 0;
    int tallShiftY = 0;   // moves the shown area down its frame as the window gets taller
    int tallOffsetY = 0;  // moves the screen down the window as the window gets taller
};

struct ViewportInfo {
    Rect physical;  // window pixels, from the top
    Rect logical;   // `exact`, rounded outward
    RectF exact;    // the logical area shown
    ViewParameters parameters;
    bool rotated = false;  // by a quarter turn
};

// All views are empty until the window has a size.
void GX_SetScreenSize(int width, int height);
Point2D GX_GetScreenSize();

void GX_SetViewSize(Screen screen, const ViewParameters& parameters);
void GX_SetViewRotate(Screen screen, bool rotated);

// The place in which a screen is shown: the other one's while the display select swaps them.
Screen GX_GetViewOf(Screen screen);

// A view by its place, whatever the display select.
ViewportInfo GX_GetViewport(Screen screen);

// The views in which the main and the sub screen are shown.
ViewportInfo GX_GetViewport();
ViewportInfo GXS_GetViewport();

// Window pixels to logical coordinates; 0, 0 in an empty view.
Point2D GX_DPtoLP(Screen screen, Point2D pixel);

// Logical coordinates of a view to window pixels, from the window's top left; the rotation is not applied.
// Each axis is the physical corner + (point - shown corner) x physical size / shown size: in integers against
// the logical area rounded outward, truncated, in a view that is not empty; in floats against the exact area.
struct WidePoint {
    int64_t x = 0;
    int64_t y = 0;
};
WidePoint GX_LPtoDP(const ViewportInfo& view, WidePoint logical);
PointF GX_LPtoDP(const ViewportInfo& view, PointF logical);

// Render thread: clips what is drawn next to a logical area of a view, or stops clipping.
void GX_SetScissor(bool on, Screen screen, Rect area);
