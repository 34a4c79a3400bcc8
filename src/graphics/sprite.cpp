/*
 * Draws a character of the main screen from its own sheet. Each Draw moves the fade on, then takes
 * the shaken place and plays the sheet, mirrored if asked. The mouth calls that the object manager
 * makes are turned into animation choices on that sheet.
 */
#include "src/graphics/sprite.h"

#include <algorithm>

#include "src/common.h"

namespace {

constexpr int kFaintestDrawn = 2;

}  // namespace

oSpriteObject::oSpriteObject(Point2D at, std::string_view sheet, std::string_view animation)
    : SceneSprite(at), sheet_(sheet, at) {
    sheet_.Select(animation);
    if (sheet_.IsKuchiSide()) SetType(kSpriteTalking);
}

void oSpriteObject::SetPositionVariable(std::string_view name, Point2D offset) {
    if (const auto place = sheet_.GetVariablePos(name)) SetPosition(*place + offset);
}

void oSpriteObject::SetAnimation(std::string_view name) { sheet_.Select(name); }

void oSpriteObject::SetType(int type) {
    // On such a sheet kSpriteWhileSpeaking would hide the character between its lines, so it
    // becomes kSpriteTalking.
    SceneSprite::SetType(type == kSpriteWhileSpeaking && sheet_.IsKuchiSide() ? kSpriteTalking : type);
}

bool oSpriteObject::MouthClosed() const { return sheet_.MouthClosed(); }
// Relies on the order in the sheet: the talking animation must directly follow the closed one.
void oSpriteObject::OpenMouth() { sheet_.Select(sheet_.Animation() + 1); }
void oSpriteObject::SpriteNoTalkAnimation() { sheet_.SetNoTalkAnimation(); }

void oSpriteObject::Draw() {
    // Runs before the visibility test, so a hidden sprite fades on, while its shaking waits. From
    // 10 with a step of -4 the levels are 6, 2 and 0, and the last is not drawn.
    fadeLevel += fadeStep;
    fadeLevel = fadeLevel > 0 ? std::min<float>(fadeLevel, kOpaque) : 0;  // NaN too becomes 0
    const int alpha = ToInt(fadeLevel);
    if (!visible || alpha < kFaintestDrawn) return;

    sheet_.position = ShakenPosition() + Point2D{0, offsetY};
    if (mirror) {
        sheet_.PlayMirror(alpha);
    } else {
        sheet_.Play(alpha);
    }
}
