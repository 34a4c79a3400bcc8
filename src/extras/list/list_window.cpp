/*
 * Shows BG1 only inside a rectangle by leaving it out of the planes allowed outside window 0.
 */
#include "src/extras/list/list_window.h"

#include "src/core.h"

namespace {

constexpr int kLeft = 64;
constexpr int kTop = 134;
constexpr int kRight = 701;

constexpr int kAllButText = kMaskBG0 | kMaskBG2 | kMaskBG3;

}  // namespace

ListWindow::ListWindow(int bottom) {
    GX_SetVisibleWnd(true);
    G2_SetWnd0Position(kLeft, kTop, kRight, bottom);
    G2_SetWndOutsidePlane(kAllButText);
    G2_SetWnd0InsidePlane(kAllButText | kMaskBG1);
    // On each screen a lower number lies further in front.
    SetPriorities(kMainScreen, {.bg0 = 1, .bg1 = 2, .bg2 = 0, .bg3 = 3});
    SetPriorities(kSubScreen, {.bg1 = 2, .bg2 = 1, .bg3 = 3});
    G2_SetBlendAlpha(kMaskBG0, kAllButText | kMaskBG1, 15, 15);
}

// Only the window is switched off; the priorities and the blending stay as the constructor set
// them.
ListWindow::~ListWindow() { GX_SetVisibleWnd(false); }
