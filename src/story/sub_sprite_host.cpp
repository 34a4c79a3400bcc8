/*
 * Carries out a script's commands for the figures on the sub screen. Each command looks its figure
 * up by number and does nothing if there is none. The figures live in subSprites_, while
 * objSubManager is handed pointers to them, so both have to be kept in step.
 */
#include "src/story/sub_sprite_host.h"

#include "src/common.h"

void SubSpriteHost::AddSubSprite(Point2D at, Text sheet, Text animation) {
    // Add can answer null, and then nothing is handed to the manager.
    if (auto* added = subSprites_.Add(To16Bits(at), sheet, animation)) objSubManager->Add(added);
}

void SubSpriteHost::SetSubSpriteAnimation(int sprite, Text animation) {
    if (auto* found = subSprites_.Find(sprite)) found->SetAnimation(animation);
}

void SubSpriteHost::SetSubSpritePosition(int sprite, Point2D at) {
    if (auto* found = subSprites_.Find(sprite)) found->SetPosition(To16Bits(at));
}

void SubSpriteHost::SubSpriteOn(int sprite) {
    if (auto* found = subSprites_.Find(sprite)) found->visible = true;
}

void SubSpriteHost::SubSpriteOff(int sprite) {
    if (auto* found = subSprites_.Find(sprite)) found->visible = false;
}

void SubSpriteHost::SetSubSpriteShake(int sprite, int frames) {
    if (auto* found = subSprites_.Find(sprite)) found->shakeFrames = frames;
}

void SubSpriteHost::SetSubSpriteState(int sprite, Text state) {
    if (auto* found = subSprites_.Find(sprite)) found->SetState(state);
}

void SubSpriteHost::SetSubSpriteTargetPosition(int sprite, Point2D target) {
    if (auto* found = subSprites_.Find(sprite)) found->target = To16Bits(target);
}

void SubSpriteHost::SetSubSpriteSpeed(int sprite, int speed) {
    if (auto* found = subSprites_.Find(sprite)) found->speed = speed;
}

void SubSpriteHost::ClearSubSprites() {
    // The manager comes first: it has been given pointers to the figures that the next line
    // destroys.
    objSubManager->Reset();
    subSprites_.clear();
}
