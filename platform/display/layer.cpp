#include "platform/display/layer.h"

namespace {

Layer currentLayer = LAYER_GAME;

}  // namespace

void GX_SetLayer(Layer layer) {
    if (layer >= LAYER_GAME && layer < kLayerCount) currentLayer = layer;
}

Layer GX_GetLayer() { return currentLayer; }
