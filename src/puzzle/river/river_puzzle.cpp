/*
 * Runs the river puzzle: Play loops over frames, DrawAll moves and draws the river, and a finished
 * touch on the raft lets SendRaft play a whole crossing before the rule is applied.
 */
#include "src/puzzle/river/river_puzzle.h"

#include "src/core.h"

namespace {

constexpr int kFramesBeforeEnd = 5;

}  // namespace

qRiverCrossObject::qRiverCrossObject() {
    SetUpBoard("q12");
    HideJudgeButton();
}

void qRiverCrossObject::Do() {
    DoProblemIntro();
    Play([this] { SendRaft(); }, OnSolved(kFramesBeforeEnd), Command::Retry, Command::Hint, Command::Tutorial,
         Command::Memo, Command::Later, OnResetKeys());
    draw.FadeOutOnly();
}

void qRiverCrossObject::DrawAll(bool process) {
    BaseDrawAll(process);
    river_.Process(process);
}

void qRiverCrossObject::SendRaft() {
    if (!river_.ClickedRaft() || !river_.Depart()) return;
    while (river_.Crossing()) DrawFrame();
    river_.KillChickens();
}
