/*
 * Registers solutions made of touches at fixed pixels: the first two puzzles take a single tap as
 * the answer, while the others end with the judge button.
 */
#include "tests/solutions/puzzle_play.h"

const SampleSolution kThreeRoads(24, [](Harness& game) { game.Tap({589, 235}); });
const SampleSolution kSluiceWheel(23, [](Harness& game) { game.Tap({550, 390}); });

const SampleSolution kBallast(4, [](Harness& game) {
    for (const Point2D sack : {Point2D{384, 175}, {554, 175}, {384, 345}}) {
        game.Tap(sack);
        game.Frames(2);  // a release that follows sooner would also click this sack
    }
    TapCommand(game, Command::Judge);
});

const SampleSolution kSquareField(107, [](Harness& game) {
    game.Tap({412, 100});
    game.Tap({356, 380});
    TapCommand(game, Command::Judge);
});

const SampleSolution kOddFlag(39, [](Harness& game) {
    // The last point repeats the first, so the stroke closes the ring.
    const Point2D ring[] = {{564, 285}, {640, 360}, {564, 435}, {490, 360}, {564, 285}};
    game.Stroke(ring);
    TapCommand(game, Command::Judge);
});
