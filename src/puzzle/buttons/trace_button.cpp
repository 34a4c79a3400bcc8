/*
 * Joins the lasso to the puzzle's buttons: a finished stroke switches Judge on or off, depending
 * on whether it gave an answer.
 */
#include "src/puzzle/buttons/trace_button.h"

#include "src/core.h"

qTraceButtonObject::qTraceButtonObject() {
    SetUpBoard();
    SetJudgeButtonEnable(false);
}

void qTraceButtonObject::AddTracePoint(Point2D at, float, bool right) {
    lasso_.AddItem(FromScript(at), right);
}

void qTraceButtonObject::Do() {
    const auto openMemo = [this] {
        DrawFrame();
        OnMemo();
    };

    DoProblemIntro();
    Play(Command::Retry, WipeThen(Command::Hint, [this] { OnHint(); }),
         WipeThen(Command::Tutorial, [this] { OnTutorial(); }), WipeThen(Command::Memo, openMemo),
         WipeThen(Command::Later, [this] { OnPass(); }), Command::Judge);
    draw.FadeOutOnly();
}

void qTraceButtonObject::DrawAll(bool process) {
    // The lasso draws its stroke in the current colour, so this must come before HandleFreeHand;
    // the end of the method puts black back.
    font.colorIndex = kTextUser;
    BaseDrawAll(process);
    lasso_.Draw();
    // While a new stroke is drawn, the button keeps what the last one gave it.
    if (process && lasso_.HandleFreeHand(!PressingCommand())) SetJudgeButtonEnable(lasso_.HasAnswer());
    font.colorIndex = kTextBlack;
}

void qTraceButtonObject::OnRetry() {
    lasso_.Clear();
    // Clear drops the circled item, so there is nothing left to judge until another stroke ends.
    SetJudgeButtonEnable(false);
}
