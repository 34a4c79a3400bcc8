#pragma once

#include <string_view>

#include "src/fixed_vector.h"
#include "src/graphics/animation_shell.h"
#include "src/puzzle/hand.h"

// A drag puzzle's pictures, which move freely. Positions are centres.
class oDragManagerObject {
public:
    oDragManagerObject();

    void AddSprite(Point2D at, std::string_view sheet, std::string_view animation);
    void SetShapeSolutionPosition(Point2D at) { targets_.Add(at); }

    // Whether every target has some picture nearer than maxDist.
    bool Check() const;

    void Process();
    void Draw();

    float maxDist = 30;

private:
    static constexpr int kMostPictures = 16;

    FixedVector<AnimationShellObject, kMostPictures> pictures_;
    FixedVector<Point2D, kMostPictures> targets_;
    Hand<AnimationShellObject> hand_;
};
