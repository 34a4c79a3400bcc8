/*
 * Draws the bands above and below the game and the line between the screens. SetType picks the
 * pictures and places the bands, and DrawAll plays them with a tint that follows the brightness of
 * the screen beside them. The tint goes through tBlockManager.spriteTint, which other main-screen
 * sprites share, so it is set before each drawing and is white again at the end.
 */
#include "src/graphics/overlay.h"

#include <algorithm>
#include <utility>

#include "platform/bridges/ui.h"
#include "platform/display/display.h"
#include "platform/display/view.h"
#include "src/common.h"
#include "src/graphics/texture_block_manager.h"
#include "src/text/format.h"

namespace {

// In the overlay layer's logical coordinates.
constexpr int kTopEdge = -134;
constexpr int kBottomEdge = 1252;

constexpr int kLastPuzzleOverlay = 399;

// Not every type has all three pictures. One that is absent leaves the previous one.
void SelectType(AnimationObject& sheet, std::string_view nameFormat, int type) {
    // The number has at least two digits: type 0 asks for "top_00" and type 100 for "top_100".
    const auto name = Format<32>(nameFormat, type);
    if (sheet.Find(name)) sheet.Select(name);
}

// The tint that darkens a picture along with a screen.
Rgb555 Dimming(int brightness) {
    constexpr int kFullChannel = Red(kWhite);
    // Brightness 0 or above gives the full level 31, kBrightnessBlack gives 0, and halfway between
    // gives 31 - 15 = 16.
    const int level = kFullChannel - Clamp(brightness, kBrightnessBlack, 0) * kFullChannel / kBrightnessBlack;
    return static_cast<Rgb555>(level | level << 5 | level << 10);
}

}  // namespace

std::unique_ptr<OverlayLayer> overlayLayer;

OverlayLayer::OverlayLayer() {
    top_.Load("safe_area_top.spr");
    bottom_.Load("safe_area_bottom.spr");
    line_.Load("center_line.spr");
    // Comes after the loads, because it searches the sheets and measures the bottom picture.
    SetType(kOverlayNone);
}

void OverlayLayer::SetType(int type) {
    overlayType_ = type;
    SelectType(top_, "top_%02d", type);
    SelectType(bottom_, "bottom_%02d", type);
    SelectType(line_, "line_%02d", type);
    top_.position = {0, kTopEdge};
    // Needs the picture selected above, since its height sets the place: one 100 high starts at
    // 1152 and ends at the edge.
    bottom_.position = {0, kBottomEdge - bottom_.CurrentHeight()};
    UI_SetStatusBarStyle(type == kOverlayLogo || InRange(type, kOverlayPuzzleIntro, kLastPuzzleOverlay));
}

void OverlayLayer::DrawAll() {
    const ScopedLayer layer(LAYER_GAME);
    const ViewportInfo upperView = GX_GetViewport(kSubScreen);
    Rgb555 topTint = Dimming(GXS_SetMasterBrightness());
    Rgb555 bottomTint = Dimming(GX_SetMasterBrightness());
    // The tints were read for the sub screen above and the main screen below, so the other
    // arrangement swaps them.
    if (GX_SetDispSelect() == GXDispSelect::MainAbove) std::swap(topTint, bottomTint);

    GX_SetLayer(LAYER_OVERLAY);
    G3X_Reset();
    tBlockManager.spriteTint = topTint;
    top_.Play();
    tBlockManager.spriteTint = bottomTint;
    bottom_.Play();
    if (centerLineOn && upperView.parameters.midHeight != 0) {
        // Each tint has the same level in all three channels, so the larger number is the brighter
        // tint.
        tBlockManager.spriteTint = std::max(topTint, bottomTint);
        DrawCenterLine(upperView.physical.y + upperView.physical.h);
    }
    tBlockManager.spriteTint = kWhite;
}

// `boundary` is a row of the window.
void OverlayLayer::DrawCenterLine(int boundary) {
    const ViewportInfo view = GX_GetViewport(kMainScreen);
    if (view.physical.h <= 0) return;
    // Scales a window row to a logical one, multiplying first to keep precision. If logical rows 0
    // to 191 fill 800 window rows from 400 on, boundary 600 gives 200 * 192 / 800 = 48.
    const int y = view.logical.y + (boundary - view.physical.y) * view.logical.h / view.physical.h;
    line_.position = {0, y - line_.CurrentHeight() / 2};
    line_.Play();
}
