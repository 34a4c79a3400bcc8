#pragma once

#include <optional>

#include "src/fixed_vector.h"
#include "src/graphics/animation_shell.h"
#include "src/graphics/sprite.h"
#include "src/story/sub_sprite_host.h"

// The characters of an event, and the script operations that direct them. They are numbered as they are
// added; any other number is ignored.
class EventCast : public SubSpriteHost {
public:
    // A sheet "x.spr" has the name plate "x_n.spr", if there is one.
    void AddSprite(Point2D at, Text sheet, Text animation) override;
    // A child speaks in its parent's place, and shares its fades and its flip.
    void AddSpriteChild(Point2D at, Text sheet, Text animation, int parent) override;
    void AddSubSprite(Point2D at, Text sheet, Text animation) override;

    void SetSpriteAnimation(int sprite, Text animation) override;
    void SetSpriteAnimationChild(int sprite, Text animation) override;
    void SetSpritePosition(int sprite, Point2D at) override;
    void SpriteOn(int sprite) override;
    void SpriteOff(int sprite) override;
    void SetSpriteFade(int sprite, float step) override;
    void SetSpriteAlpha(int sprite, float level) override;
    void SetSpriteShake(int sprite, int frames) override;
    void SetSpriteState(int sprite, Text state) override;
    void SetSpriteTargetPosition(int sprite, Point2D target) override;
    void SetSpriteSpeed(int sprite, int speed) override;
    void SetSpriteFlip(int sprite, bool mirror) override;
    void SetSpriteType(int sprite, int type) override;

    // Null for a sprite without one.
    AnimationShellObject* NamePlateOf(int sprite);

protected:
    oSpriteObject* Sprite(int sprite);
    // The sprite whose mouth moves when this one speaks, or kNoSpeaker.
    int MouthOf(int speaker) const;
    void LowerSprites(int offsetY);

private:
    static constexpr int kNoChild = -1;

    struct Character {
        Character(Point2D at, Text sheet, Text animation) : sprite(at, sheet, animation) {}

        oSpriteObject sprite;
        int child = kNoChild;
        std::optional<AnimationShellObject> namePlate;
    };

    Character* Enter(Point2D at, Text sheet, Text animation);
    int ChildOf(int sprite) const;

    template <typename T>
    void SetWithChild(int sprite, T oSpriteObject::*field, T value);

    FixedVector<Character, 16> characters_;
};
