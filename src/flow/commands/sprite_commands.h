// The characters of a scene.
#pragma once

#include "src/flow/commands/handler.h"
#include "src/frame.h"

// Some changes are on screen before the script goes on.
inline constexpr int kFramesToShowChange = 3;
// How long the script waits once a fade-in has started, not how quick the fade is. Both fade-ins
// use kFadeInStep, so the fast one merely lets the script go on sooner.
inline constexpr int kSlowFadeFrames = 12;
inline constexpr int kFastFadeFrames = 6;
// The sign gives the direction: the same SetSpriteFade call gets 6 to fade in and -5 to fade out.
inline constexpr float kFadeInStep = 6;
inline constexpr float kFadeOutStep = -5;

// The main screen.

constexpr Handler SCRIPT_CMD_AddSprite =
    ActUnlessDryRun([](MasterObject& target, Point2D at, SheetName sheet, Text animation) {
        target.AddSprite(at, sheet, animation);
    });
constexpr Handler SCRIPT_CMD_AddSpriteChild =
    ActUnlessDryRun([](MasterObject& target, Point2D at, SheetName sheet, Text animation, int parent) {
        target.AddSpriteChild(at, sheet, animation, parent);
    });
// The plain forwards add no frames of their own, so a script can change several sprites before the
// next frame is run.
constexpr Handler SCRIPT_CMD_SetSpritePosition = ForwardUnlessDryRun<&MasterObject::SetSpritePosition>;
constexpr Handler SCRIPT_CMD_SpriteOn = ForwardUnlessDryRun<&MasterObject::SpriteOn>;
constexpr Handler SCRIPT_CMD_SpriteOff = ForwardUnlessDryRun<&MasterObject::SpriteOff>;
constexpr Handler SCRIPT_CMD_SetSpriteFade = ForwardUnlessDryRun<&MasterObject::SetSpriteFade>;
constexpr Handler SCRIPT_CMD_SetSpriteShake = ForwardUnlessDryRun<&MasterObject::SetSpriteShake>;
constexpr Handler SCRIPT_CMD_SetSpriteState = ForwardUnlessDryRun<&MasterObject::SetSpriteState>;
constexpr Handler SCRIPT_CMD_SetSpriteTargetPosition =
    ForwardUnlessDryRun<&MasterObject::SetSpriteTargetPosition>;
constexpr Handler SCRIPT_CMD_SetSpriteSpeed = ForwardUnlessDryRun<&MasterObject::SetSpriteSpeed>;
constexpr Handler SCRIPT_CMD_SetSpriteType = ForwardUnlessDryRun<&MasterObject::SetSpriteType>;
constexpr Handler SCRIPT_CMD_SetSpriteFlip = ForwardUnlessDryRun<&MasterObject::SetSpriteFlip>;

// Holds the script for three frames after the change. The waits add up: four sprites changed one
// after another take twelve frames.
constexpr Handler SCRIPT_CMD_SetSpriteAnimation =
    ActUnlessDryRun([](MasterObject& target, int sprite, Text animation) {
        target.SetSpriteAnimation(sprite, animation);
        RunFrames(kFramesToShowChange);
    });

constexpr Handler SCRIPT_CMD_SetSpriteAnimationChild =
    ActUnlessDryRun([](MasterObject& target, int sprite, Text animation) {
        target.SetSpriteAnimationChild(sprite, animation);
        RunFrames(kFramesToShowChange);
    });

// Waits like the animation commands, so a script that steps the level by hand spends three frames
// on each step.
constexpr Handler SCRIPT_CMD_SetSpriteAlpha =
    ActUnlessDryRun([](MasterObject& target, int sprite, float level) {
        target.SetSpriteAlpha(sprite, level);
        RunFrames(kFramesToShowChange);
    });

// Runs frames itself, so the script stands still until it returns: 3 + 12 = 15 frames for the slow
// form and 3 + 6 = 9 for the fast one. It counts frames and never asks whether the fade has ended.
inline void FadeSpriteIn(MasterObject& target, int sprite, int frames) {
    // Zero first, so that the fade starts from nothing whatever level the sprite had.
    target.SetSpriteAlpha(sprite, 0);
    RunFrames(kFramesToShowChange);
    // Started only after the wait; set earlier, the three frames would already be part of the
    // fade.
    target.SetSpriteFade(sprite, kFadeInStep);
    RunFrames(frames);
}

constexpr Handler SCRIPT_CMD_DoSpriteFadeIn =
    ActUnlessDryRun([](MasterObject& target, int sprite) { FadeSpriteIn(target, sprite, kSlowFadeFrames); });
constexpr Handler SCRIPT_CMD_DoSpriteFadeInFast =
    ActUnlessDryRun([](MasterObject& target, int sprite) { FadeSpriteIn(target, sprite, kFastFadeFrames); });

// Sets no level first, so the fade starts from the one the sprite has now. The script waits six
// frames in all, without the three that FadeSpriteIn spends on showing its starting level.
constexpr Handler SCRIPT_CMD_DoSpriteFadeOut = ActUnlessDryRun([](MasterObject& target, int sprite) {
    target.SetSpriteFade(sprite, kFadeOutStep);
    RunFrames(kFastFadeFrames);
});

// The sub screen.
constexpr Handler SCRIPT_CMD_AddSubSprite =
    ActUnlessDryRun([](MasterObject& target, Point2D at, SheetName sheet, Text animation) {
        target.AddSubSprite(at, sheet, animation);
    });
// Unlike SetSpriteAnimation for the main screen, this does not hold the script for three frames. A
// script that needs the change on screen before its next step has to wait by other means.
constexpr Handler SCRIPT_CMD_SetSubSpriteAnimation =
    ForwardUnlessDryRun<&MasterObject::SetSubSpriteAnimation>;
// The sub screen has no fade or alpha commands here, so a script made for main-screen sprites
// can't be carried over by swapping names alone.
constexpr Handler SCRIPT_CMD_SetSubSpritePosition = ForwardUnlessDryRun<&MasterObject::SetSubSpritePosition>;
constexpr Handler SCRIPT_CMD_SubSpriteOn = ForwardUnlessDryRun<&MasterObject::SubSpriteOn>;
constexpr Handler SCRIPT_CMD_SubSpriteOff = ForwardUnlessDryRun<&MasterObject::SubSpriteOff>;
constexpr Handler SCRIPT_CMD_SetSubSpriteShake = ForwardUnlessDryRun<&MasterObject::SetSubSpriteShake>;
constexpr Handler SCRIPT_CMD_SetSubSpriteState = ForwardUnlessDryRun<&MasterObject::SetSubSpriteState>;
constexpr Handler SCRIPT_CMD_SetSubSpriteTargetPosition =
    ForwardUnlessDryRun<&MasterObject::SetSubSpriteTargetPosition>;
constexpr Handler SCRIPT_CMD_SetSubSpriteSpeed = ForwardUnlessDryRun<&MasterObject::SetSubSpriteSpeed>;
