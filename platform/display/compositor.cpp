/*
 * Draws a whole frame: for each layer the main and then the sub screen, with movies, planes and a
 * brightness shade on top, and last the loupe. The selected layer decides which state and
 * viewports the helpers see, hence the ScopedLayer in each round. GX_SetLoupe leaves a point and a
 * flag, which the next GX_Render uses up.
 */
#include "platform/display/compositor.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/bridges/movie.h"
#include "platform/display/gl_renderer.h"
#include "platform/display/loupe.h"
#include "platform/display/screen_state.h"
#include "platform/display/view.h"
#include "platform/input.h"
#include "platform/saturate.h"

namespace {

bool loupeArmed = false;
PointF loupePoint;

bool IsEmpty(const ViewportInfo& view) {
    return view.physical.w <= 0 || view.physical.h <= 0 || view.exact.w <= 0 || view.exact.h <= 0;
}

void StartView(const ViewportInfo& view) {
    Rect viewport = view.physical;
    // GL counts y from the bottom: a view 300 high at y 100, on a screen 1000 high, starts at 1000
    // - 100 - 300 = 600.
    viewport.y = SaturatedInt(int64_t{GX_GetScreenSize().y} - viewport.y - viewport.h);
    GL_InitRender(viewport, view.exact, view.rotated);
}

void DrawBrightness(RectF area, int brightness) {
    if (brightness == 0) return;
    // -8 gives black at half strength; -20 is held to -16, which is solid black.
    const int strength = std::abs(std::clamp(brightness, kBrightnessBlack, kBrightnessWhite));
    const uint8_t shade = brightness > 0 ? kFullByte : 0;
    GL_FillRect(area, {shade, shade, shade, static_cast<uint8_t>(kFullByte * strength / kBrightnessWhite)});
}

void ComposeScreen(Screen screen) {
    const Screen place = GX_GetViewOf(screen);
    const ViewportInfo view = GX_GetViewport(place);
    const int brightness = GX_GetScreenState(screen).masterBrightness;
    const bool showsMovies = GX_GetLayer() == LAYER_GAME && screen == kMainScreen;
    // A blank screen with a brightness is still composed, since the shade needs nothing beneath
    // it.
    if (IsEmpty(view) || (!showsMovies && brightness == 0 && G2_IsBlank(screen))) return;

    StartView(view);
    if (showsMovies) MO_Render();
    G2_Render(place, screen);
    DrawBrightness(view.exact, brightness);
}

void ComposeLoupe() {
    const ScopedLayer game(LAYER_GAME);
    const ViewportInfo view = GX_GetViewport(kMainScreen);
    if (!IsEmpty(view)) DrawLoupe(view, loupePoint);
}

}  // namespace

void GX_Render() {
    GL_ClearBuffer();
    for (const Layer layer : kAllLayers) {
        const ScopedLayer selected(layer);
        ComposeScreen(kMainScreen);
        ComposeScreen(kSubScreen);
    }
    if (std::exchange(loupeArmed, false)) ComposeLoupe();
    GL_EndRender();
}

void GX_SetLoupe() {
    TPData touch;
    TP_RequestRawSampling(&touch);
    loupePoint = {static_cast<float>(touch.x), static_cast<float>(touch.y)};

    const ScopedLayer game(LAYER_GAME);
    loupeArmed = loupePoint.y > GX_GetViewport(kMainScreen).exact.y;
}
