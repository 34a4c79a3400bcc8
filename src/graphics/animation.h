#pragma once

#include <string_view>

#include "platform/color.h"
#include "platform/fixed_point.h"
#include "src/graphics/owned_sheet.h"

// A main-screen sheet. Screens use it through an AnimationShellObject; held directly, it outlives every
// reset of aniMaster. Without a sheet every operation does nothing and answers 0.
class AnimationObject : public OwnedSheet {
public:
    bool Load(std::string_view name);

    int CurrentHeight() const;

    // Draw the current frame at `position` and step.
    void Play();
    void PlayScaleRotate(float scale, Angle angle, int alpha);

    Point2D position;
};
