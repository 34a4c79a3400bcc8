/*
 * Joins the row of cups to the common puzzle flow: script calls add the cups, the base class runs
 * the commands, and Check reports when each cup holds its goal. Drawing goes from the base picture
 * to the cups to the hint, so the hint lies on top.
 */
#include "src/puzzle/cup/cup_puzzle.h"

#include "src/core.h"
#include "src/puzzle/puzzle_blend.h"

namespace {

constexpr Point2D kHintAt = {231, 425};
constexpr Point2D kFootShift = {0, 3};  // cups stand a little lower than other pieces

constexpr float kHintRadians = 0.1f;
constexpr int kFramesBeforeEnd = 30;

}  // namespace

qCupObject::qCupObject() : hintSprite_("cup_gfx.spr", kHintAt) {
    SetUpBoard("cup");
    BeginPuzzleBlend();
    HideJudgeButton();
}

void qCupObject::AddCup(Text sheet, Point2D at, int animation, int capacity, int goal) {
    cups_.AddCup(AnimationShellObject(sheet, {}, animation), FromScript(at) + kFootShift, capacity, goal);
}

void qCupObject::Do() {
    DoProblemIntro();
    Play(Command::Hint, Command::Tutorial, Command::Memo, Command::Later, OnSolved(kFramesBeforeEnd),
         Command::Retry);
    draw.FadeOutOnly();
}

void qCupObject::DrawAll(bool process) {
    BaseDrawAll(process);
    hintPhase_ += kHintRadians;
    cups_.Process(process);
    DrawHint();
}

void qCupObject::DrawHint() {
    // When solved, all cups rest but Check holds, so neither branch applies and no hint shows. The
    // same goes for cups in motion.
    if (cups_.CanFloat() && !cups_.Check()) {
        hintSprite_.Select("touch");
    } else if (cups_.CanPour()) {
        hintSprite_.Select("float");
    } else {
        return;
    }
    if (const auto alpha = BlinkAlpha(hintPhase_)) hintSprite_.Play(*alpha);
}
