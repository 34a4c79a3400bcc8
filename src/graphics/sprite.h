#pragma once

#include "src/graphics/animation_swap.h"
#include "src/graphics/scene_sprite.h"

// A character on the main screen.
class oSpriteObject final : public SceneSprite {
public:
    oSpriteObject(Point2D at, std::string_view sheet, std::string_view animation);

    // Moves to a named place of the sheet plus `offset`, if the sheet has it.
    void SetPositionVariable(std::string_view name, Point2D offset);

    void SetAnimation(std::string_view name) override;
    void SetType(int type) override;

    bool MouthClosed() const override;
    void OpenMouth() override;
    void SpriteNoTalkAnimation() override;

    void Draw() override;

    bool mirror = false;
    float fadeLevel = kOpaque;
    float fadeStep = 0;  // added in every frame
    int offsetY = 0;

private:
    AnimationSwapObject sheet_;
};
