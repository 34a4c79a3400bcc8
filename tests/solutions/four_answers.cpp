// The weekly puzzles and the challenges, which share a board.
#include "tests/solutions/puzzle_play.h"

namespace {

Solution Choose(int place) {
    return [place](Harness& game) { game.Tap({156 + 152 * place, 390}); };
}

const SampleSolution kWeekly[] = {{162, Choose(1)}, {163, Choose(3)}, {164, Choose(0)}, {165, Choose(2)}};

// One of each riddle.
const SampleSolution kChallenges[] = {
    {122, Choose(0)}, {137, Choose(0)}, {91, Choose(3)}, {29, Choose(2)}, {81, Choose(1)},
};

}  // namespace
