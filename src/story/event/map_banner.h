#pragma once

#include "src/graphics/animation_shell_obj.h"

// The name of a place and what there is to do, over the map on the sub screen.
class MapBanner {
public:
    MapBanner() = default;
    ~MapBanner();
    MapBanner(const MapBanner&) = delete;
    MapBanner& operator=(const MapBanner&) = delete;

    // It stays without being drawn. 0 takes it away.
    void Show(int place);

private:
    AnimationShellOBJObject mapPurpose_;
    AnimationShellOBJObject mapPlace_;
};
