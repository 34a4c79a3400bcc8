#include "src/puzzle/connect/connect.h"

#include "src/core.h"

qConnectObject::qConnectObject() {
    BaseLoadBg("connect");
    SetPriorities(kMainScreen, {.bg0 = 1, .bg1 = 3, .bg2 = 0});
    HideJudgeButton();
}

void qConnectObject::Do() {
    DoProblemIntro();
    Play(Command::Hint, Command::Memo, Command::Retry, OnSolved(), Command::Later, OnResetKeys());
    draw.FadeOutOnly();
    EndPuzzleBlend();
}

void qConnectObject::DrawAll(bool process) {
    BaseDrawAll(process);
    process ? grid_.Process() : grid_.Draw();
}
