/*
 * Asks what to do after a wrong answer and reduces it to another try or none. Ask shows the
 * buttons, waits for a click, runs the hint screen if wanted, then fades out and ends the puzzle
 * blend. Weekly puzzles have no hint button, and the other two move closer together.
 */
#include "src/puzzle/result/retry_choice.h"

#include "src/core.h"
#include "src/puzzle/puzzle_blend.h"

namespace {

constexpr int kButtonX = 194;
constexpr int kRetryY = 111;
constexpr int kHintsY = 239;
constexpr int kQuitY = 366;
constexpr int kWeeklyRetryY = 174;
constexpr int kWeeklyQuitY = 301;

oButtonObject ChoiceButton(std::string_view animation, int y) {
    return oButtonObject({.at = {kButtonX, y},
                          .sheet = "ato_btn.spr",
                          .animation = animation,
                          .alwaysDraw = true,
                          .pressedOffset = {1, 1},
                          .clickSound = kSoundClick});
}

// A new game cannot begin until its first puzzle is solved.
bool MustRetry() {
    return systemData->currentQuestion == kPuzzleOpening && systemData->GameMode == Mode::Reset;
}

}  // namespace

RetryChoice::RetryChoice()
    : retryButton_(ChoiceButton("1", systemData->InWeeklyPuzzle() ? kWeeklyRetryY : kRetryY)),
      quitButton_(ChoiceButton("3", systemData->InWeeklyPuzzle() ? kWeeklyQuitY : kQuitY)),
      hintsButton_(ChoiceButton("2", kHintsY)) {
    quitButton_.backKey = true;
    hintsButton_.visible = !systemData->InWeeklyPuzzle();
}

bool RetryChoice::Ask() {
    font.ClearFontScreenMain();
    // The forced retry puts up no buttons, and further down it leaves the stream playing.
    const Choice choice = MustRetry() ? Choice::Retry : WaitForChoice();
    if (choice == Choice::Hints) {
        ShowHints();
        sound.FadeOutStream();
    }
    draw.FadeOutOnly();
    EndPuzzleBlend();
    if (choice == Choice::Retry && !MustRetry()) sound.FadeOutStream();
    // Hints lead to another try as well, so only Quit gives false.
    return choice != Choice::Quit;
}

RetryChoice::Choice RetryChoice::WaitForChoice() {
    bgManager.LoadBGXCache(systemData->InWeeklyPuzzle() ? "qend_retry_wifi.bgx" : "qend_retry.bgx");
    // The buttons are drawn without being processed, so that they are there during the fade-in and
    // clicks are followed only afterwards.
    DrawAll(false);
    draw.FadeInOnlyMain();
    for (;;) {
        RunFrame([this] { DrawAll(true); });
        if (retryButton_.Clicked()) return Choice::Retry;
        if (quitButton_.Clicked()) return Choice::Quit;
        if (hintsButton_.Clicked()) return Choice::Hints;
    }
}

void RetryChoice::ShowHints() {
    draw.FadeOutOnlyMain();
    // The blend ends here so that the hint screen opens without it; Ask ends it again on its way
    // out.
    EndPuzzleBlend();
    bgManager.ClearMain2();
    RunFrame();
    hintScreen_.OnHint();
}

void RetryChoice::DrawAll(bool process) {
    for (oButtonObject* button : {&retryButton_, &hintsButton_, &quitButton_}) button->Process(process);
}
