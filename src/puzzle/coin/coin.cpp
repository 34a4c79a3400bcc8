/*
 * Runs the coin puzzle's screen; the coins follow the pen only with process set, and are drawn
 * after the base.
 */
#include "src/puzzle/coin/coin.h"

#include "src/core.h"

void qCoinObject::Do() {
    DoProblemIntro();
    Play(Command::Hint, Command::Tutorial, Command::Memo, Command::Judge, Command::Retry, Command::Later,
         OnResetKeys());
    draw.FadeOutOnly();
}

void qCoinObject::DrawAll(bool process) {
    BaseDrawAll(process);
    if (process) coins_.Process();
    coins_.Draw();
}
