/*
 * Runs a puzzle in which pressing a picture is itself the answer, so there is no judge or retry
 * button. DrawAll processes the buttons, and TakeAnswer then looks for a click.
 */
#include "src/puzzle/buttons/free_button.h"

#include "src/core.h"

namespace {

constexpr int kPuzzleWithGear = 23;
constexpr Point2D kGearAt = {64, 44};
constexpr Rect kGearArea = {121, 94, 200, 185};
constexpr int kGearPositions = 4;

}  // namespace

qFreeButtonObject::qFreeButtonObject() {
    SetUpBoard();
    HideRetryButton();
    HideJudgeButton();
    if (systemData->currentQuestion == kPuzzleWithGear) {
        gear_ = {AnimationShellObject("q23_gear.spr", kGearAt), oButtonObject(kGearArea, kSoundTab)};
    }
}

void qFreeButtonObject::AddOnOffButton(Point2D at, Text sheet, bool right, int) {
    // Further buttons are ignored once all 24 places are taken.
    if (choices_.full()) return;
    choices_.Add({oButtonObject({.at = FromScript(at), .sheet = sheet, .clickSound = kSoundDecide}), right});
}

void qFreeButtonObject::SetButtonAnswer(int button) {
    // Marks a choice as right without clearing the others, so several can be right.
    if (InRange(button, 1, choices_.size())) choices_[button - 1].right = true;
}

void qFreeButtonObject::Do() {
    DoProblemIntro();
    Play(Command::Hint, Command::Memo, Command::Later, [this] { TakeAnswer(); });
    draw.FadeOutOnly();
}

void qFreeButtonObject::DrawAll(bool process) {
    if (process) {
        for (Choice& choice : choices_) choice.button.Process();
    }
    if (gear_) TurnGear();
    BaseDrawAll(process);
}

void qFreeButtonObject::TurnGear() {
    gear_->area.Process();
    // Steps through animations 1 to 4 and round again: 3 % 4 + 1 is 4, and 4 % 4 + 1 is 1.
    if (gear_->area.Clicked()) gear_->picture.Select(gear_->picture.Animation() % kGearPositions + 1);
    gear_->picture.Play();
}

void qFreeButtonObject::TakeAnswer() {
    for (Choice& choice : choices_) {
        // The first clicked choice, in the order they were added, gives the answer; without a
        // click nothing is answered.
        if (choice.button.Clicked()) return Answer(choice.right);
    }
}
