#include "src/puzzle/buttons/on_off.h"

#include <algorithm>

#include "src/core.h"

namespace {

constexpr int kPuzzleWithOwnSounds = 26;
constexpr int kSoundOwnSwitchOn = 225;
constexpr int kSoundOwnSwitchOff = 226;

int SwitchSound(bool on) {
    if (systemData->currentQuestion == kPuzzleWithOwnSounds)
        return on ? kSoundOwnSwitchOn : kSoundOwnSwitchOff;
    return on ? kSoundSwitchOn : kSoundSwitchOff;
}

}  // namespace

qOnOffObject::qOnOffObject() {
    SetUpBoard();
    HideRetryButton();
}

qOnOffObject::~qOnOffObject() { EndPuzzleBlend(); }

void qOnOffObject::AddOnOffButton(Point2D at, Text sheet, bool expected, int) {
    if (toggles_.full()) return;
    toggles_.Add({oButtonObject({.at = FromScript(at), .sheet = sheet}), expected})->button.toggle = true;
}

void qOnOffObject::Do() {
    DoProblemIntro();
    Play(Command::Hint, Command::Memo, Command::Later, Command::Judge);
    draw.FadeOutOnly();
}

void qOnOffObject::DrawAll(bool process) {
    for (auto& [button, expected] : toggles_) {
        button.Process(process);
        if (process && button.Clicked()) sound.PlaySound(SwitchSound(button.toggleOn));
    }
    BaseDrawAll(process);
}

bool qOnOffObject::Check() {
    return std::ranges::all_of(toggles_, [](const Toggle& t) { return t.button.toggleOn == t.expected; });
}
