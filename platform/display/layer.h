// The display state of both screens exists six times over, in layers that are drawn over each other. Every
// display call addresses the current layer.
#pragma once

enum Layer : int {
    LAYER_GAME,
    LAYER_OVERLAY,  // the bands around the safe area
    LAYER_SYSTEM,   // options, memo, hints, account
    LAYER_DIALOG,   // dialogs, help, subtitles
    LAYER_PAD,      // reserved
    LAYER_TOUCH,    // touch ripples
    kLayerCount,
};

// From back to front.
inline constexpr Layer kAllLayers[] = {LAYER_GAME,   LAYER_OVERLAY, LAYER_SYSTEM,
                                       LAYER_DIALOG, LAYER_PAD,     LAYER_TOUCH};

// The main screen is the lower one, which takes touches.
enum Screen : int { kMainScreen, kSubScreen, kScreenCount };

namespace layer_state {
inline Layer currentLayer = LAYER_GAME;
}  // namespace layer_state

void GX_SetLayer(Layer layer);
// Inline, because every display call asks.
inline Layer GX_GetLayer() { return layer_state::currentLayer; }

// Selects a layer now and the previous one again on leaving.
class ScopedLayer {
public:
    explicit ScopedLayer(Layer layer) { GX_SetLayer(layer); }
    ~ScopedLayer() { GX_SetLayer(previous_); }
    ScopedLayer(const ScopedLayer&) = delete;
    ScopedLayer& operator=(const ScopedLayer&) = delete;

private:
    Layer previous_ = GX_GetLayer();
};
