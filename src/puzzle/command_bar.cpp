/*
 * Builds, places and draws the buttons around a puzzle. The row's five buttons are made and laid
 * out from kRow, while the tutorial button is handled apart and starts hidden. Offered decides
 * which row buttons take part, and both the layout and DrawAll ask it.
 */
#include "src/puzzle/command_bar.h"

#include <algorithm>

#include "src/core.h"

namespace {

constexpr int kSoundOpenHints = 8;

struct RowButton {
    Command command;
    std::string_view animation;
    int x = 0;
    int clickSound = 0;
};

// From left to right, 122 apart. Tutorial is not listed, so loops over the row pass it by.
constexpr RowButton kRow[] = {
    {Command::Hint, "hint_0", 84, kSoundOpenHints}, {Command::Later, "after", 206, kSoundClick},
    {Command::Memo, "memo", 328, kSoundTab},        {Command::Retry, "retry", 450, kSoundRetry},
    {Command::Judge, "judge_0", 572, kSoundDecide},
};

constexpr Point2D kBarAt = {0, 568};
constexpr int kRowHeight = 66;
constexpr int kLowestRowY = 532;
constexpr Point2D kTutorialRightAt = {636, 31};
constexpr Point2D kTutorialLeftAt = {68, 31};
constexpr Point2D kOutOfReach = {-24936, -24956};

// The hint button shows how many hints have been bought.
int HintButtonAnimation() {
    constexpr int kWeekly = 5;
    if (systemData->InWeeklyPuzzle()) return kWeekly;

    // Searches down from the last hint. If the highest one bought has index 1, the loop stops at 2
    // and the result is animation 3; with none bought it is 1.
    int bought = kHintsPerPuzzle;
    while (bought > 0 && !systemData->CurrentPuzzle().HintBought(bought - 1)) --bought;
    return bought + 1;
}

bool Offered(Command command) {
    // A weekly puzzle offers hints only while WifiHintEnable says so.
    if (command == Command::Hint) return !systemData->InWeeklyPuzzle() || systemData->WifiHintEnable();
    if (command == Command::Later) return !systemData->firstPuzzleIntro;
    return true;
}

}  // namespace

CommandBar::CommandBar() : bar_("nazo_command_bar.spr", kBarAt, systemData->InWeeklyPuzzle() ? 2 : 1) {
    for (const RowButton& button : kRow) {
        (*this)[button.command] = oButtonObject({.sheet = "nazo_command.spr",
                                                 .animation = button.animation,
                                                 .alwaysDraw = true,
                                                 .pressedOffset = {2, 2},
                                                 .clickSound = button.clickSound,
                                                 .backKey = button.command == Command::Later});
    }
    // The row's buttons were made without a position, so they need this before they are used.
    SetNazoButtonPositions();

    (*this)[Command::Tutorial] = oButtonObject({.at = kTutorialRightAt,
                                                .sheet = "nazo_tutorial_btn.spr",
                                                .animation = "tuto_off",
                                                .pressed = "tuto_on",
                                                .alwaysDraw = true,
                                                .clickSound = kSoundPage});
    (*this)[Command::Tutorial].visible = false;
}

void CommandBar::SetNazoButtonPositions() {
    // The row moves up on a short screen: a lower edge at 580 gives y 514, while one at 600 would
    // give 534 and is held at 532.
    const int y = std::min(GetUnderScreen(kMainScreen) - kRowHeight, kLowestRowY);
    for (const RowButton& button : kRow) (*this)[button.command].SetPosition({button.x, y});
    // Pressing asks every button of the row, offered or not, so this one must lie where no pen
    // gets to it.
    if (!Offered(Command::Later)) (*this)[Command::Later].SetPosition(kOutOfReach);
}

void CommandBar::SetJudgeButtonEnable(bool enable) {
    oButtonObject& judge = (*this)[Command::Judge];
    judge.disabled = !enable;
    // The picture is changed along with the flag, so that the button looks as it behaves.
    judge.Picture().Select(enable ? "judge_0" : "judge_1");
}

void CommandBar::SetTutorialButtonPosition(bool left) {
    (*this)[Command::Tutorial].SetPosition(left ? kTutorialLeftAt : kTutorialRightAt);
}

bool CommandBar::Pressing() {
    return std::ranges::any_of(
        kRow, [this](const RowButton& button) { return (*this)[button.command].Pressing(); });
}

void CommandBar::DrawAll(bool process) {
    bar_.Play();
    (*this)[Command::Hint].Picture().Select(HintButtonAnimation());
    // A button that is not offered is neither drawn nor given the pen.
    for (const RowButton& button : kRow) {
        if (Offered(button.command)) (*this)[button.command].Process(process);
    }
    (*this)[Command::Tutorial].Process(process);
}
