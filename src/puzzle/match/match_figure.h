#pragma once

#include <span>

#include "src/fixed_vector.h"
#include "src/puzzle/match/match_stick.h"

inline constexpr int kMostSticks = 32;

// The figure that a match puzzle asks for.
class MatchFigure {
public:
    // A place for a stick, and how far off one may lie, in pixels and in degrees.
    struct Solution {
        Point2D center;
        float degrees = 0;
        float distance = 0;
        float tolerance = 0;
    };

    void Add(const Solution& solution) { solutions_.Add(solution); }
    // Whether every place has a stick. Which end lies where does not matter, nor do spare sticks.
    bool Check(std::span<const oMatchObject::Place> sticks) const;

private:
    FixedVector<Solution, kMostSticks> solutions_;
};
