/*
 * Registers solutions that drag pieces from their starting pixels to their final ones and then tap
 * the judge button, with no wait of their own between the drags.
 */
#include "tests/solutions/puzzle_play.h"

const SampleSolution kBoathouse(1, [](Harness& game) {
    game.Drag({356, 212}, {411, 212});
    game.Drag({385, 167}, {437, 167});
    TapCommand(game, Command::Judge);
});

const SampleSolution kSkein(73, [](Harness& game) {
    game.Drag({384, 148}, {384, 340});
    game.Drag({300, 292}, {300, 196});
    game.Drag({468, 292}, {468, 196});
    TapCommand(game, Command::Judge);
});

const SampleSolution kTwoByTwo(60, [](Harness& game) {
    game.Drag({600, 174}, {202, 142});
    game.Drag({600, 258}, {370, 226});
    game.Drag({600, 342}, {454, 394});
    TapCommand(game, Command::Judge);
});
