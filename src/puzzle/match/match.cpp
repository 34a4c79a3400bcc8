/*
 * Passes the script's sticks, solutions and move limit to the stick manager and runs the puzzle
 * around it.
 */
#include "src/puzzle/match/match.h"

#include "src/core.h"

namespace {

constexpr int kPuzzleWithOwnBoard = 25;

}  // namespace

qMatchObject::qMatchObject() {
    SetUpBoard(systemData->currentQuestion == kPuzzleWithOwnBoard ? "q25" : "match");
    SetJudgeButtonEnable(false);
}

void qMatchObject::AddMatchSolution(Point2D at, float angle, float distance, float tolerance) {
    matches_.AddMatchSolution({FromScript(at), angle, distance, tolerance});
}

void qMatchObject::Do() {
    DoProblemIntro();
    // Judging needs at least one stick charged as moved, so the untouched figure cannot be handed
    // in as an answer.
    Play([this] { SetJudgeButtonEnable(matches_.AnyTaken()); }, Command::Judge, Command::Retry, Command::Hint,
         Command::Memo, Command::Later, OnResetKeys());
    draw.FadeOutOnly();
}

void qMatchObject::DrawAll(bool process) {
    BaseDrawAll(process);
    // Without process the sticks are still drawn, but they take no notice of the pen.
    if (process) matches_.Process();
    matches_.Draw();
}

void qMatchObject::OnRetry() {
    matches_.Reset();
    SetJudgeButtonEnable(false);
}
