/*
 * Moves scene sprites toward their target and shakes them. The shake is added only to the place
 * that is drawn, so position_ stays exact for the walk.
 */
#include "src/graphics/scene_sprite.h"

#include "src/common.h"

// Both managers must still exist here; the one that does not hold the sprite is left unchanged.
SceneSprite::~SceneSprite() {
    objManager->Remove(this);
    objSubManager->Remove(this);
}

// An unknown name keeps the current state.
void SceneSprite::SetState(std::string_view name) {
    if (CompareString(name, "Normal")) state_ = State::Normal;
    if (CompareString(name, "Move To Target")) state_ = State::MoveToTarget;
}

void SceneSprite::Process() {
    if (state_ != State::MoveToTarget) return;
    // Arriving does not end the state, so a new target sets the sprite walking again.
    position_ = {Approach(position_.x, target.x, speed), Approach(position_.y, target.y, speed)};
}

Point2D SceneSprite::ShakenPosition() {
    if (shakeFrames <= 0) return position_;
    --shakeFrames;
    return position_ + RandomShake();
}
