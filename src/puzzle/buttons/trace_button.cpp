#include "src/puzzle/buttons/trace_button.h"

#include "src/core.h"

qTraceButtonObject::qTraceButtonObject() {
    SetUpBoard();
    SetJudgeButtonEnable(false);
}

qTraceButtonObject::~qTraceButtonObject() { EndPuzzleBlend(); }

void qTraceButtonObject::AddTracePoint(Point2D at, float, bool right) {
    lasso_.AddItem(FromScript(at), right);
}

void qTraceButtonObject::Do() {
    // The stroke would show through whatever opens over the board.
    const auto wipeThen = [this](Command command, auto action) {
        return When(command, [this, action] {
            OnRetry();
            action();
        });
    };
    const auto openMemo = [this] {
        DrawFrame();
        OnMemo();
    };

    DoProblemIntro();
    Play(Command::Retry, wipeThen(Command::Hint, [this] { OnHint(); }),
         wipeThen(Command::Tutorial, [this] { OnTutorial(); }), wipeThen(Command::Memo, openMemo),
         wipeThen(Command::Later, [this] { OnPass(); }), Command::Judge);
    draw.FadeOutOnly();
}

void qTraceButtonObject::DrawAll(bool process) {
    font.colorIndex = kTextUser;
    BaseDrawAll(process);
    lasso_.Draw();
    if (process) {
        lasso_.HandleFreeHand(!PressingCommand());
        SetJudgeButtonEnable(lasso_.HasAnswer());
    }
    font.colorIndex = kTextBlack;
}

void qTraceButtonObject::OnRetry() {
    lasso_.Clear();
    SetJudgeButtonEnable(false);
}
