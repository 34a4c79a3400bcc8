/*
 * Joins the sliding grid to the common puzzle loop, which draws and steps it through DrawAll and
 * ends once the grid reports itself solved.
 */
#include "src/puzzle/slide/slide_puzzle.h"

#include "src/core.h"

namespace {

constexpr int kFramesBeforeEnd = 20;

}  // namespace

qSlidePuzzleObject::qSlidePuzzleObject() {
    SetUpBoard();
    HideJudgeButton();
}

void qSlidePuzzleObject::SetType(int type) {
    grid_.mode = type == 0 ? oSlideGridObject::Mode::Tap : oSlideGridObject::Mode::Drag;
}

void qSlidePuzzleObject::Do() {
    // Waits until now because cell size, grid size and blocks arrive through calls made after
    // construction.
    grid_.board.Init();
    DoProblemIntro();
    DrawFrame();
    draw.FadeInOnly();
    Play(Command::Hint, Command::Tutorial, Command::Memo, Command::Later, Command::Retry,
         OnSolved(kFramesBeforeEnd));
    draw.FadeOutOnly();
}

void qSlidePuzzleObject::DrawAll(bool process) {
    BaseDrawAll(process);
    grid_.Process(process);
}

void qSlidePuzzleObject::OnRetry() {
    grid_.Reset();
    sound.StopLoopSound();
}
