/*
 * Lets the pen take hold of one practice stick, whose own Process() then moves, turns or drops it.
 */
#include "src/puzzle/match/big_match.h"

#include "src/input/pen.h"

namespace {

constexpr oMatchObject::Build kBigStick = {.sheet = "matchtutorial.spr",
                                           .halfLength = 75,
                                           .middleGrip = 80,
                                           .endGrip = 60,
                                           .penLimits = {184, 179, 425, 260},
                                           .penOffset = {-10, -10}};
constexpr Point2D kStartAt = {364, 284};

}  // namespace

oBigMatchObject::oBigMatchObject() : stick_(kBigStick, kStartAt, 0) {}

void oBigMatchObject::Process() {
    if (pen.Pressed()) {
        // The middle wins where the squares overlap. At 45 degrees an end lies 53 off on both
        // axes, so its square starts at 23, inside the middle's 40.
        const auto grip = stick_.TouchingMiddle() ? oMatchObject::Grip::Middle : stick_.TouchedEnd();
        if (grip) stick_.PickUp(*grip);
    }
    stick_.Process();
}
