/*
 * Decides whether the sticks lie on the places of the solution. Check() goes over the sticks
 * twice, first with tight limits and then with each place's own, marks the places found in one
 * bitset and compares their number with the number of places.
 */
#include "src/puzzle/match/match_figure.h"

#include <bitset>
#include <cmath>

#include "src/common.h"

namespace {

constexpr float kExactDistance = 2.5f;
constexpr float kExactTolerance = 1;

// Half a turn makes no difference to a stick. For a target of 10 and a stick at 350, the
// difference of 340 becomes 160 and then 20.
bool CheckRot(Angle angle, float target, float tolerance) {
    float difference = std::abs(target - AngleToDegrees(angle));
    if (difference >= 180) difference -= 180;
    if (difference >= 90) difference = 180 - difference;
    return difference <= tolerance;
}

bool Covers(const oMatchObject::Place& stick, const MatchFigure::Solution& place) {
    return Distance(stick.center, place.center) < place.distance &&
           CheckRot(stick.angle, place.degrees, place.tolerance);
}

}  // namespace

bool MatchFigure::Check(std::span<const oMatchObject::Place> sticks) const {
    std::bitset<kMostSticks> matched;
    const auto eachStickMatchesFirst = [&](auto fits) {
        for (const oMatchObject::Place& stick : sticks) {
            int place = 0;
            while (place < solutions_.size() && !fits(stick, place)) ++place;
            if (place < solutions_.size()) matched[place] = true;
        }
    };

    // Sticks that never moved claim their places first, so that no stray neighbour is spent on them.
    eachStickMatchesFirst([&](const oMatchObject::Place& stick, int place) {
        const Solution& solution = solutions_[place];
        return Covers(stick, {solution.center, solution.degrees, kExactDistance, kExactTolerance});
    });
    eachStickMatchesFirst([&](const oMatchObject::Place& stick, int place) {
        // Places already marked are passed over, so a second stick near one can go on to another
        // that it fits.
        return !matched[place] && Covers(stick, solutions_[place]);
    });
    return static_cast<int>(matched.count()) == solutions_.size();
}
