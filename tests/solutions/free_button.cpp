/*
 * Registers a one-tap solution under puzzle id 24, without the judge button.
 */
#include "tests/solutions/puzzle_play.h"

const SampleSolution kThreeRoads(24, [](Harness& game) { game.Tap({589, 235}); });
