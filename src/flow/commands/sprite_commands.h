// The characters of a scene.
#pragma once

#include "src/flow/commands/handler.h"
#include "src/frame.h"

// Some changes are on screen before the script goes on.
inline constexpr int kFramesToShowChange = 3;
inline constexpr int kSlowFadeFrames = 12;
inline constexpr int kFastFadeFrames = 6;
inline constexpr float kFadeInStep = 6;
inline constexpr float kFadeOutStep = -5;

// The main screen.

constexpr Handler SCRIPT_CMD_AddSprite =
    ActLive([](MasterObject& target, Point2D at, SheetName sheet, Text animation) {
        target.AddSprite(at, sheet, animation);
    });
constexpr Handler SCRIPT_CMD_AddSpriteChild =
    ActLive([](MasterObject& target, Point2D at, SheetName sheet, Text animation, int parent) {
        target.AddSpriteChild(at, sheet, animation, parent);
    });
constexpr Handler SCRIPT_CMD_SetSpritePosition = ForwardLive<&MasterObject::SetSpritePosition>;
constexpr Handler SCRIPT_CMD_SpriteOn = ForwardLive<&MasterObject::SpriteOn>;
constexpr Handler SCRIPT_CMD_SpriteOff = ForwardLive<&MasterObject::SpriteOff>;
constexpr Handler SCRIPT_CMD_SetSpriteFade = ForwardLive<&MasterObject::SetSpriteFade>;
constexpr Handler SCRIPT_CMD_SetSpriteShake = ForwardLive<&MasterObject::SetSpriteShake>;
constexpr Handler SCRIPT_CMD_SetSpriteState = ForwardLive<&MasterObject::SetSpriteState>;
constexpr Handler SCRIPT_CMD_SetSpriteTargetPosition = ForwardLive<&MasterObject::SetSpriteTargetPosition>;
constexpr Handler SCRIPT_CMD_SetSpriteSpeed = ForwardLive<&MasterObject::SetSpriteSpeed>;
constexpr Handler SCRIPT_CMD_SetSpriteType = ForwardLive<&MasterObject::SetSpriteType>;
constexpr Handler SCRIPT_CMD_SetSpriteFlip = ForwardLive<&MasterObject::SetSpriteFlip>;

constexpr Handler SCRIPT_CMD_SetSpriteAnimation =
    ActLive([](MasterObject& target, int sprite, Text animation) {
        target.SetSpriteAnimation(sprite, animation);
        RunFrames(kFramesToShowChange);
    });

constexpr Handler SCRIPT_CMD_SetSpriteAnimationChild =
    ActLive([](MasterObject& target, int sprite, Text animation) {
        target.SetSpriteAnimationChild(sprite, animation);
        RunFrames(kFramesToShowChange);
    });

constexpr Handler SCRIPT_CMD_SetSpriteAlpha = ActLive([](MasterObject& target, int sprite, float level) {
    target.SetSpriteAlpha(sprite, level);
    RunFrames(kFramesToShowChange);
});

inline void FadeSpriteIn(MasterObject& target, int sprite, int frames) {
    target.SetSpriteAlpha(sprite, 0);
    RunFrames(kFramesToShowChange);
    target.SetSpriteFade(sprite, kFadeInStep);
    RunFrames(frames);
}

constexpr Handler SCRIPT_CMD_DoSpriteFadeIn =
    ActLive([](MasterObject& target, int sprite) { FadeSpriteIn(target, sprite, kSlowFadeFrames); });
constexpr Handler SCRIPT_CMD_DoSpriteFadeInFast =
    ActLive([](MasterObject& target, int sprite) { FadeSpriteIn(target, sprite, kFastFadeFrames); });

constexpr Handler SCRIPT_CMD_DoSpriteFadeOut = ActLive([](MasterObject& target, int sprite) {
    target.SetSpriteFade(sprite, kFadeOutStep);
    RunFrames(kFastFadeFrames);
});

// The sub screen.
constexpr Handler SCRIPT_CMD_AddSubSprite =
    ActLive([](MasterObject& target, Point2D at, SheetName sheet, Text animation) {
        target.AddSubSprite(at, sheet, animation);
    });
constexpr Handler SCRIPT_CMD_SetSubSpriteAnimation = ForwardLive<&MasterObject::SetSubSpriteAnimation>;
constexpr Handler SCRIPT_CMD_SetSubSpritePosition = ForwardLive<&MasterObject::SetSubSpritePosition>;
constexpr Handler SCRIPT_CMD_SubSpriteOn = ForwardLive<&MasterObject::SubSpriteOn>;
constexpr Handler SCRIPT_CMD_SubSpriteOff = ForwardLive<&MasterObject::SubSpriteOff>;
constexpr Handler SCRIPT_CMD_SetSubSpriteShake = ForwardLive<&MasterObject::SetSubSpriteShake>;
constexpr Handler SCRIPT_CMD_SetSubSpriteState = ForwardLive<&MasterObject::SetSubSpriteState>;
constexpr Handler SCRIPT_CMD_SetSubSpriteTargetPosition =
    ForwardLive<&MasterObject::SetSubSpriteTargetPosition>;
constexpr Handler SCRIPT_CMD_SetSubSpriteSpeed = ForwardLive<&MasterObject::SetSubSpriteSpeed>;
