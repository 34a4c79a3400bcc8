#pragma once

#include <optional>
#include <string_view>

#include "platform/fixed_point.h"
#include "src/graphics/animation_shell.h"

// A match stick, which is moved by its middle and turned by either end.
class oMatchObject {
public:
    // What sets the practice screen's big stick apart from a puzzle's.
    struct Build {
        std::string_view sheet;
        float halfLength = 0;
        int middleGrip = 0;  // the sides of the squares in which a touch takes hold
        int endGrip = 0;
        Rect penLimits;
        Point2D penOffset;     // from the pen to the centre
        Point2D markerOffset;  // from the centre to that of the "move" marker
    };

    struct Place {
        Point2D center;
        Angle angle = 0;  // 0 points right, and it grows clockwise

        bool operator==(const Place&) const = default;
    };

    // The right end is the one that the angle points to.
    enum class Grip { Middle, RightEnd, LeftEnd };

    oMatchObject(const Build& build, Point2D center, float degrees);

    const Place& Where() const { return place_; }
    bool AtHome() const { return place_ == home_; }
    float DistanceToOld() const;
    void GoHome() { place_ = home_; }

    // These go by where the touch began.
    bool TouchingMiddle() const;
    std::optional<Grip> TouchedEnd() const;

    void PickUp(Grip grip);
    std::optional<Grip> HeldBy() const { return grip_; }
    // Follows the pen while it is held, and lets go when the pen is lifted.
    void Process();

    void DrawOriginalShadow();
    void Draw();

    bool taken = false;  // charged to the puzzle's budget

private:
    Point2D End(Grip end) const;
    void TurnToPen();
    void DrawTurned(std::string_view animation, const Place& place);

    Build build_;
    AnimationShellObject sprite_;
    Place home_;
    Place place_;
    std::optional<Grip> grip_;
};

float AngleToDegrees(Angle angle);
