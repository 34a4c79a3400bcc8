#pragma once

#include <array>

#include "platform/display/layer.h"

// One T for each screen of each layer.
template <typename T>
class PerScreen {
public:
    // Any screen but the main one is the sub screen.
    T& At(Layer layer, Screen screen) { return values_[layer][screen == kMainScreen ? 0 : 1]; }

    // Of the current layer.
    T& operator[](Screen screen) { return At(GX_GetLayer(), screen); }

private:
    std::array<std::array<T, kScreenCount>, kLayerCount> values_{};
};
