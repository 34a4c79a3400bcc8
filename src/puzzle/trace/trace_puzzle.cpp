/*
 * Lets the player draw a line and judges what it encloses. Each pen movement draws a segment on
 * the screen and records it in the tracer's grid. Lifting the pen enables the judge button if a
 * line was drawn, and judging floods the grid from the fill point before checking it.
 */
#include "src/puzzle/trace/trace_puzzle.h"

#include "platform/display/compositor.h"
#include "src/core.h"

namespace {

constexpr Point2D kCursorCenter = {14, 14};

}  // namespace

qTraceObject::qTraceObject() {
    SetUpBoard();
    SetJudgeButtonEnable(false);
}

void qTraceObject::Do() {
    // After these screens the button stays off until another stroke has ended.
    const auto thenDisableJudge = [this](Command command, auto open) {
        return When(command, [this, open] {
            open();
            SetJudgeButtonEnable(false);
        });
    };

    DoProblemIntro();
    Play(Command::Retry, thenDisableJudge(Command::Hint, [this] { OnHint(); }),
         WipeThen(Command::Tutorial, [this] { OnTutorial(); }),
         thenDisableJudge(Command::Memo, [this] { OnMemo(); }),
         WipeThen(Command::Later, [this] { OnPass(); }), When(Command::Judge, [this] { OnJudge(); }));
}

void qTraceObject::DrawAll(bool process) {
    font.colorIndex = kTextBlack;
    BaseDrawAll(process);
    if (process) HandleFreeHand();
    if (drawing_) {
        GX_SetLoupe();
        cursorSprite_.PlayAt(pen.Position() - kCursorCenter);
    }
}

void qTraceObject::OnRetry() {
    WipeLine();
    SetJudgeButtonEnable(false);
}

void qTraceObject::OnJudge() {
    draw.FadeOutOnly();
    // Without the flood only points on the line itself would count as enclosed.
    trace_.FillBuffer(fillAt_);
    Answer(trace_.Check());
}

void qTraceObject::HandleFreeHand() {
    const Point2D at = pen.Position();
    if (!drawing_) {
        // A press on a command button must not wipe the finished line.
        if (!pen.Pressed() || PressingCommand()) return;
        WipeLine();
        last_ = at;
        drawing_ = true;
    } else if (!pen.Valid()) {
        drawing_ = false;
        // A tap without movement wipes the old line and draws none, so the button goes off.
        SetJudgeButtonEnable(drewLine_);
    } else if (at != last_) {
        const ScopedValue color(font.colorIndex, kTextUser);
        // The exchange hands over the old point and stores the new one, so segments join end to
        // end.
        draw.FontLine(std::exchange(last_, at), at, &trace_.Grid());
        drewLine_ = true;
    }
}

void qTraceObject::WipeLine() {
    // Screen and grid are wiped together, so that the line judged is the line seen.
    font.ClearFontScreenMain();
    trace_.ClearBuffer();
    drawing_ = false;
    drewLine_ = false;
}
