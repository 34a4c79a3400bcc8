/*
 * Draws a sub-screen figure through one handle, which takes over the scene position before it
 * plays.
 */
#include "src/graphics/sub_sprite.h"

oSubSpriteObject::oSubSpriteObject(Point2D at, std::string_view sheet, std::string_view animation)
    : SceneSprite(at), handle_(sheet, at, animation) {}

void oSubSpriteObject::SetAnimation(std::string_view name) { handle_.Select(name); }

void oSubSpriteObject::Draw() {
    // Runs for a hidden figure too, so its shaking is used up.
    handle_.Position(ShakenPosition());
    if (visible) handle_.Play();
}
