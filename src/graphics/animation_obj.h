#pragma once

#include <string_view>

#include "src/graphics/owned_sheet.h"

// A sub-screen sheet, as AnimationObject is a main-screen one. It starts without an animation.
class AnimationOBJObject : public OwnedSheet {
public:
    bool Load(std::string_view name);

    void Play();

    Point2D position;
};
