#include "tests/solutions/puzzle_play.h"

namespace {

void TypeAnswer(Harness& game, Point2D box, std::string_view answer) {
    constexpr int kFramesOfFading = 20;  // this kind fades in twice more than the others
    game.Frames(kFramesOfFading);
    game.Tap(box);
    game.Type(answer);
    TapCommand(game, Command::Judge);
}

const SampleSolution kPatientWhelk(40, [](Harness& game) { TypeAnswer(game, {600, 410}, "9"); });
const SampleSolution kNightSignal(44, [](Harness& game) { TypeAnswer(game, {384, 410}, "Heron"); });

}  // namespace
