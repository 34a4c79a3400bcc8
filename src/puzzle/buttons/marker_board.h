#pragma once

#include <string_view>

#include "src/fixed_vector.h"
#include "src/graphics/animation_shell.h"

// Hidden targets, and as many markers, which are put down in turn.
class MarkerBoard {
public:
    void AddTarget(Point2D at, std::string_view markerSheet, float radius);

    // Puts down the next marker, if the touch is on the picture. After the last comes the first again.
    void Place(Point2D touch);
    void Reset();

    bool AllPlaced() const { return allPlaced_; }
    // Whether every target is marked. A marker counts only for the first target in its reach.
    bool Check() const;

    void Draw();

private:
    static constexpr int kMostTargets = 8;

    struct Target {
        Point2D at;
        float radius = 0;
    };

    FixedVector<Target, kMostTargets> targets_;
    FixedVector<AnimationShellObject, kMostTargets> markers_;
    int nextMarker_ = 0;
    bool allPlaced_ = false;
};
