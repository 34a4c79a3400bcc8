/*
 * Shows a set of toggles and compares them with the states the puzzle expects. AddOnOffButton
 * fills toggles_, DrawAll gives each button the pen and plays a sound for a click. Check reads the
 * toggles as they stand.
 */
#include "src/puzzle/buttons/on_off.h"

#include <algorithm>

#include "src/core.h"
#include "src/puzzle/puzzle_sound.h"

namespace {

constexpr int kPuzzlesWithOwnSounds[] = {26};
constexpr PuzzleSound kSwitchedOn = {.usual = kSoundSwitchOn, .own = 225, .puzzles = kPuzzlesWithOwnSounds};
constexpr PuzzleSound kSwitchedOff = {.usual = kSoundSwitchOff, .own = 226, .puzzles = kPuzzlesWithOwnSounds};

}  // namespace

qOnOffObject::qOnOffObject() {
    SetUpBoard();
    HideRetryButton();
}

void qOnOffObject::AddOnOffButton(Point2D at, Text sheet, bool expected, int) {
    // A button beyond the 24th is dropped.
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
        // Read after Process, so that the sound fits the state the click leads to.
        if (process && button.Clicked()) (button.toggleOn ? kSwitchedOn : kSwitchedOff).Play();
    }
    BaseDrawAll(process);
}

bool qOnOffObject::Check() {
    // Toggles that should be off count too, so switching on everything fails if one of them is
    // expected off.
    return std::ranges::all_of(toggles_, [](const Toggle& t) { return t.button.toggleOn == t.expected; });
}
