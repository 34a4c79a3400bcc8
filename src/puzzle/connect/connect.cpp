/*
 * Runs the path puzzle's screen, which has no Judge button: OnSolved stands among the commands
 * instead, and the grid is either processed or just drawn in each DrawAll.
 */
#include "src/puzzle/connect/connect.h"

#include "src/core.h"

namespace {

constexpr int kFramesBeforeEnd = 20;

}  // namespace

qConnectObject::qConnectObject() {
    SetUpBoard("connect");
    SetPriorities(kMainScreen, {.bg1 = 3});
    HideJudgeButton();
}

void qConnectObject::Do() {
    DoProblemIntro();
    Play(Command::Hint, Command::Memo, Command::Retry, OnSolved(kFramesBeforeEnd), Command::Later,
         OnResetKeys());
    draw.FadeOutOnly();
}

void qConnectObject::DrawAll(bool process) {
    BaseDrawAll(process);
    process ? grid_.Process() : grid_.Draw();
}
