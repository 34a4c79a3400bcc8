/*
 * Asks whether to leave the running puzzle and then puts the screens into the state that the
 * answer calls for. Ask() has Show() lay the question over the puzzle and WaitForAnswer() run
 * frames until one of the two buttons is clicked. Leaving fades out and empties the screens, while
 * staying restores the overlay and clears what was drawn on the main screen.
 */
#include "src/puzzle/later_question.h"

#include "src/core.h"
#include "src/puzzle/puzzle_buttons.h"
#include "src/puzzle/puzzle_label.h"

namespace {

constexpr int kHeadingY = 179;
constexpr Point2D kMessageAt = {64, 299};

}  // namespace

LaterQuestion::LaterQuestion(oQuestionTextObject& questionText)
    : questionText_(questionText),
      okButton_(PuzzleYesButton()),
      cancelButton_(PuzzleNoButton()),
      laterMessage_("later_mes.spr", kMessageAt) {
    laterMessage_.CenterX();
}

bool LaterQuestion::Ask() {
    // Read before Show() replaces it, so that staying can put the puzzle's own overlay back.
    const int puzzleOverlay = overlayLayer->Type();
    Show();
    const bool leave = WaitForAnswer();
    if (leave) {
        draw.FadeOutOnly();
        bgManager.ClearAll();
        font.ClearFontScreen();
        RunFrame();
    } else {
        overlayLayer->SetType(puzzleOverlay);
        bgManager.ClearMain2();
        font.ClearFontScreenMain();
    }
    video.SetQViewSize();
    return leave;
}

void LaterQuestion::Show() {
    overlayLayer->SetType(systemData->InWeeklyPuzzle() ? kOverlayWeeklyLater : kOverlayLater);
    bgManager.LoadBGXCacheAdd("later_bg.bgx", kBG2);

    CRubi rubi;
    font.colorIndex = kTextBlack;
    font.StringCenter(PuzzleHeading(), {.y = kHeadingY, .rubi = &rubi});
    SetPriorities(kMainScreen, {.bg0 = 0, .bg1 = 0});
    video.SetViewSize();
}

bool LaterQuestion::WaitForAnswer() {
    for (;;) {
        RunFrame([this] {
            questionText_.DrawNumberObj();
            okButton_.Process();
            cancelButton_.Process();
            laterMessage_.Play();
        });
        // Yes is looked at first, so it wins if both buttons report a click in the same frame.
        if (okButton_.Clicked()) return true;
        if (cancelButton_.Clicked()) return false;
    }
}
