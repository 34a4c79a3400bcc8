#pragma once

#include <array>

#include "src/graphics/animation_shell.h"
#include "src/graphics/animation_swap.h"

// The robot dog as far as it is built. Parts have ids from 1 to 32; any other id is no part.
class DogFigure {
public:
    DogFigure();

    void AddPart(int id, Point2D at, int layer, Point2D flyTo);
    // Where the part's icon flies to.
    Point2D FlightTarget(int id) const;
    // A part that is not opaque is fading in, and shows although it is not fitted yet.
    void SetAlpha(int id, int alpha);

    void Draw();

private:
    struct Part {
        AnimationShellObject picture;
        int layer = 0;
        Point2D flyTo;
        int alpha = kOpaque;
    };

    bool IsPart(int id) const;

    std::array<Part, 32> parts_;
    AnimationSwapObject completeDog_;
};
