/*
 * Answers what the display holds by reading back the recorded glyphs, draw lists, brightness and
 * viewports. Those records depend on the selected layer, so the readers select one first and go
 * through screens and layers with one shared loop. LogicalToPixel is the exception: it works on
 * whichever layer its caller has selected, and turns a logical point into a pixel by estimating
 * and then trying the neighbours.
 */
#include "tests/harness/screen_reading.h"

#include <algorithm>
#include <cstdlib>

#include "platform/display/char_canvas.h"
#include "platform/display/display.h"

namespace {

template <typename Visit>
void ForEachScreen(Visit visit) {
    for (int layer = 0; layer < kLayerCount; ++layer) {
        const ScopedLayer selected(static_cast<Layer>(layer));
        for (const Screen screen : {kMainScreen, kSubScreen}) visit(screen, GX_GetLayer());
    }
}

// Lets a wanted text match however it was broken into lines: "New game" is found in "New\ngame". A
// text of nothing but these characters becomes empty and so matches at once.
std::string WithoutBlanks(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n' || c == '&'; });
    return text;
}

Rect Truncated(RectF area) {
    return {static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.w),
            static_cast<int>(area.h)};
}

// Integer scaling, which may miss by a pixel. In a rotated view logical y runs leftwards from the
// right edge and logical x runs down: with a logical size of 100 by 200 and a physical one of 400
// by 200 at 0 0, the offset 10 50 gives x = 400 - 50 * 400 / 200 = 300 and y = 10 * 200 / 100 =
// 20.
Point2D EstimatePixel(const ViewportInfo& view, Point2D logical) {
    const Rect& physical = view.physical;
    const Point2D offset = logical - view.logical.Origin();
    if (view.rotated) {
        return {physical.x + physical.w - offset.y * physical.w / view.logical.h,
                physical.y + offset.x * physical.h / view.logical.w};
    }
    return {physical.x + offset.x * physical.w / view.logical.w,
            physical.y + offset.y * physical.h / view.logical.h};
}

}  // namespace

std::string CanvasText(Screen screen, Layer layer) {
    const ScopedLayer selected(layer);
    std::string text;
    for (const CanvasGlyph& glyph : G2D_GetCanvasGlyphs(screen)) text += std::string_view(glyph.text);
    return text;
}

std::vector<int> CanvasFontSizes(Screen screen, Layer layer) {
    const ScopedLayer selected(layer);
    std::vector<int> sizes;
    for (const CanvasGlyph& glyph : G2D_GetCanvasGlyphs(screen)) sizes.push_back(glyph.size);
    // std::unique drops only equal neighbours, so the sizes must be sorted first: 30, 20, 30
    // becomes 20, 30.
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

bool AnyCanvasShows(std::string_view text) {
    const std::string wanted = WithoutBlanks(std::string(text));
    bool found = false;
    ForEachScreen([&](Screen screen, Layer layer) {
        found = found || WithoutBlanks(CanvasText(screen, layer)).find(wanted) != std::string::npos;
    });
    return found;
}

std::string DescribeCanvases() {
    std::string lines;
    ForEachScreen([&](Screen screen, Layer layer) {
        const std::string text = CanvasText(screen, layer);
        if (text.empty()) return;
        lines +=
            "\n  layer " + std::to_string(layer) + (screen == kMainScreen ? ", main: " : ", sub: ") + text;
    });
    return lines;
}

std::vector<Rect> SpriteAreas(std::string_view texture) {
    std::vector<Rect> areas;
    ForEachScreen([&](Screen screen, Layer /*layer*/) {
        for (int priority = 0; priority < kPriorityCount; ++priority) {
            for (const PRIMITIVE& primitive : G2_GetDrawList(screen, priority)) {
                const auto* sprite = std::get_if<SpritePrimitive>(&primitive);
                // A texture drawn several times gives one area for each sprite, in the order of
                // layer, screen, priority and draw list.
                if (sprite && GX_GetTexturePath(sprite->texture) == texture) {
                    areas.push_back(Truncated(sprite->area));
                }
            }
        }
    });
    return areas;
}

bool GameLayerIsFadedIn() {
    const ScopedLayer selected(LAYER_GAME);
    // A screen whose viewport has no height shows nothing, so its brightness is not waited for.
    return (GX_SetMasterBrightness() == 0 || GX_GetViewport().physical.h == 0) &&
           (GXS_SetMasterBrightness() == 0 || GXS_GetViewport().physical.h == 0);
}

Point2D LogicalToPixel(Screen view, Point2D logical) {
    const ViewportInfo viewport = GX_GetViewport(view);
    // EstimatePixel divides by these sizes.
    if (viewport.logical.w == 0 || viewport.logical.h == 0) return logical;

    const auto distance = [&](Point2D pixel) {
        const Point2D error = GX_DPtoLP(view, pixel) - logical;
        return std::abs(error.x) + std::abs(error.y);
    };
    const Point2D estimate = EstimatePixel(viewport, logical);
    Point2D best = estimate;
    for (const int dy : {0, 1, -1}) {
        for (const int dx : {0, 1, -1}) {
            const Point2D pixel = estimate + Point2D{dx, dy};
            // The estimate itself is tried first and only a strictly smaller error replaces it, so
            // a tie keeps the earlier pixel.
            if (distance(pixel) < distance(best)) best = pixel;
        }
    }
    return best;
}
