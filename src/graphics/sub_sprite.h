/*
 * Joins the shared scene-sprite movement to an animation handle of the sub screen.
 */
#pragma once

#include "src/graphics/animation_shell_obj.h"
#include "src/graphics/scene_sprite.h"

// A figure on the sub screen.
class oSubSpriteObject final : public SceneSprite {
public:
    oSubSpriteObject(Point2D at, std::string_view sheet, std::string_view animation);

    void SetAnimation(std::string_view name) override;
    void Draw() override;

private:
    // Its own position is overwritten from the scene sprite's in each Draw.
    AnimationShellOBJObject handle_;
};
