#pragma once

#include "src/graphics/animation_shell.h"

// One numbered weight of a balance.
class oWeightObject {
public:
    enum class OddKind { Ordinary, Heavy, Light };
    enum class Where { Shelf, LeftPlate, RightPlate, Answer, Hand };

    // Each number has a picture of its own.
    void SetNumber(int number) { sprite_.Select(number); }
    int Height() const { return sprite_.CurrentHeight(); }

    // `sag` is how far the plate under it has sunk, in pixels.
    bool Touched(int sag) const;
    void Draw(int sag) { sprite_.PlayAt(at + Point2D{0, sag}); }
    void FollowPen();

    OddKind oddKind = OddKind::Ordinary;
    Where where = Where::Shelf;
    int place = 0;  // on the shelf or a plate
    Point2D at;     // the top-left corner; on a plate, as if that were level

private:
    AnimationShellObject sprite_{"weights.spr"};
};
