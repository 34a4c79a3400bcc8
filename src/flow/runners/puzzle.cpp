/*
 * Plays a puzzle by its number, or makes one attempt at the current one. The numbered form repeats
 * introduction, attempt and result until no retry is wanted; each attempt runs the puzzle's script
 * and plays what that leaves in qCurrentQuestion.
 */
#include "src/core.h"
#include "src/flow/puzzle_kinds.h"
#include "src/flow/runners.h"
#include "src/puzzle/intro/question_intro.h"
#include "src/puzzle/result/question_end.h"

namespace {

// Stands in for the player's "later" when there is no puzzle to play.
void LeaveUnplayed() {
    // With questionPassed true, PlayUntilDone skips the result screen, and with questionRetry
    // false its loop ends, so a missing puzzle is not tried again.
    systemData->questionCorrect = false;
    systemData->questionRetry = false;
    systemData->questionPassed = true;
    systemData->tutorialOff = false;
    systemData->eventMode = EventMode::FollowUp;
    systemData->GameMode = systemData->nextGameMode;
}

void PlayUntilDone() {
    sound.SaveBGM();
    do {
        overlayLayer->SetType(kOverlayPuzzleIntro);
        RunScreen<QuestionIntroObject>();
        overlayLayer->SetType(systemData->InWeeklyPuzzle() ? kOverlayWeeklyPuzzle : kOverlayPuzzle);
        DoQuestion();
        if (!systemData->questionPassed) RunScreen<QuestionEndObject>();
    } while (systemData->questionRetry);
    // Cleared only after the loop, so that what one attempt saved is still there for the next.
    systemData->tileStateSaved = false;
    systemData->forceTutorial = false;
}

}  // namespace

void DoQuestion(int id) {
    const ScopedOverlay restoreOverlay;
    // The inner call makes the tutorial the current puzzle, so SetCurrentQuestion has to come
    // after it.
    if (id == kPuzzleFirstMatch && !systemData->Puzzle(id).Found()) DoQuestion(kPuzzleMatchTutorial);

    systemData->SetCurrentQuestion(id);
    systemData->tileStateSaved = false;
    if (id == kPuzzleMatchTutorial) {
        DoQuestion();
    } else if (id <= kLastPuzzle) {
        PlayUntilDone();
    } else if (systemData->GameMode == Mode::Question) {
        LeaveUnplayed();
    }
}

void DoQuestion() {
    font.rubyColorIndex = kTextPuzzleRuby;
    systemData->questionEndBG = 0;
    systemData->questionFailBG = 0;

    // The earlier puzzle goes first, so that a script that makes none leaves the pointer empty.
    // Puzzle 7 runs q7_param.gds.
    DiscardPuzzle();
    RunScript(Format("/script/qscript/q%i_param.gds", systemData->currentQuestion));
    if (const auto puzzle = std::move(qCurrentQuestion)) {
        puzzle->Do();
    } else {
        LeaveUnplayed();
    }
}
