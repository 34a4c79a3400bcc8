/*
 * Switches the current layer and ignores values outside the layer range, which could not index
 * PerScreen.
 */
#include "platform/display/layer.h"

void GX_SetLayer(Layer layer) {
    if (layer >= LAYER_GAME && layer < kLayerCount) layer_state::currentLayer = layer;
}
