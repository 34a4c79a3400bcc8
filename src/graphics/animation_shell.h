#pragma once

#include <optional>

#include "platform/fixed_point.h"
#include "src/graphics/animation_shell_base.h"

// A handle on the main screen.
class AnimationShellObject final : public AnimationShellBaseObject {
public:
    AnimationShellObject() : AnimationShellBaseObject(kMainScreen) {}
    explicit AnimationShellObject(std::string_view sheet, Point2D at = {}, int animation = 1);
    AnimationShellObject(std::string_view sheet, Point2D at, std::string_view animation);

    // One of the sheet's named places.
    std::optional<Point2D> GetVarXY(std::string_view name) const;
    using AnimationShellBaseObject::Position;
    // Moves there, if the sheet has such a place.
    void Position(std::string_view name);

    void Play(int alpha = kOpaque) override;
    void PlayMirror(int alpha = kOpaque);

    // Centred on the position.
    void PlayScale(float scale);
    void PlayScaleShadow(float scale, int alpha);
    void PlayRotate(Angle angle, bool mirror = false, int alpha = kOpaque);
    void PlayRotate(float degrees, bool mirror = false, int alpha = kOpaque);

    // Whether the pen is on the current cell, going by its touch mask if it has one.
    bool Touching() const;
};
