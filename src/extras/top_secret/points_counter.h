#pragma once

#include "src/graphics/animation_shell.h"
#include "src/graphics/animation_shell_obj.h"
#include "src/script/master_object.h"

// Shows the points that the player's charms are worth.
class TopSecretCoinObject final : public MasterObject {
public:
    explicit TopSecretCoinObject(Point2D at = {566, 48}) : at_(at) {}

    void Process() override { DrawAll(); }
    void DrawAll();

    // Any number of points on the sub screen, centred in a field of ten places that starts at `at`.
    void DrawPointSub(Point2D at, int value);

private:
    Point2D at_;
    AnimationShellObject digits_{"puzzle_numbers.spr"};
    AnimationShellObject labels_{"charm_point.spr"};
    AnimationShellOBJObject subDigits_{"puzzle_numbers.spr"};
};
