#pragma once

#include "src/fixed_vector.h"
#include "src/graphics/sub_sprite.h"

// A story screen whose script puts figures on the sub screen. They are numbered as they are added; any
// other number is ignored.
class SubSpriteHost : public MasterObject {
public:
    void AddSubSprite(Point2D at, Text sheet, Text animation) override;
    void SetSubSpriteAnimation(int sprite, Text animation) override;
    void SetSubSpritePosition(int sprite, Point2D at) override;
    void SubSpriteOn(int sprite) override;
    void SubSpriteOff(int sprite) override;
    void SetSubSpriteShake(int sprite, int frames) override;
    void SetSubSpriteState(int sprite, Text state) override;
    void SetSubSpriteTargetPosition(int sprite, Point2D target) override;
    void SetSubSpriteSpeed(int sprite, int speed) override;

protected:
    void ClearSubSprites();

private:
    FixedVector<oSubSpriteObject, 8> subSprites_;
};
