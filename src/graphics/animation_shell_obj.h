/*
 * A sub-screen animation handle that keeps an angle and a scale between calls; only PlayRotate
 * reads the angle and only PlayScale the scale.
 */
#pragma once

#include "platform/fixed_point.h"
#include "src/graphics/animation_shell_base.h"

// A handle on the sub screen.
class AnimationShellOBJObject final : public AnimationShellBaseObject {
public:
    AnimationShellOBJObject() : AnimationShellBaseObject(kSubScreen) {}
    explicit AnimationShellOBJObject(std::string_view sheet, Point2D at = {}, int animation = 1);
    AnimationShellOBJObject(std::string_view sheet, Point2D at, std::string_view animation);

    void SetRot(float degrees);

    void Play(int alpha = kOpaque) override;
    void PlayRotate();
    void PlayScale();

    // Centred on the position.
    void PlayCenter();
    void PlayCenterShadow();

    Angle rotation = 0;
    // Multiplies the cell's width and height, so at 0 PlayScale asks for a rectangle without size.
    float scale = 0;
};
