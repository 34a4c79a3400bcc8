// The view parameters that the game uses.
#pragma once

#include "platform/display/view.h"

inline constexpr ViewParameters kNormalView = {640, 512, 768, 568, 640, 626, 0, 9};
inline constexpr ViewParameters kPuzzleView = {640, 512, 768, 568, 640, 626, 29, 9};
inline constexpr ViewParameters kOverlayView = {640, 1024, 768, 1136, 640, 1386, -9, 0};
inline constexpr ViewParameters kNoView = {640, 0, 768, 0, 640, 0, 0, 9};

// Two screens on the game layer, and one that covers both on each of the others.
inline void SetNormalLayout() {
    for (const Layer layer : kAllLayers) {
        const ScopedLayer selected(layer);
        GX_SetViewSize(kMainScreen, layer == LAYER_GAME ? kNormalView : kOverlayView);
        GX_SetViewSize(kSubScreen, layer == LAYER_GAME ? kNormalView : kNoView);
    }
}
