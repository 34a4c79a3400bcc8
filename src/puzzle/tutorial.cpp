/*
 * Shows the tutorial pages of the current kind of question over the saved background. DoTutorial
 * loads and fades each page, and ReadPage runs frames until the player picks another page or
 * closes. The chosen page drives the loop, and an empty choice ends it, after which the view size
 * and background are restored.
 */
#include "src/puzzle/tutorial.h"

#include "src/core.h"

namespace {

constexpr Rect kPreviousArea = {64, 44, 190, 80};
constexpr Rect kCloseArea = {304, 44, 160, 40};
constexpr Rect kNextArea = {544, 44, 160, 40};
constexpr int kMostPages = 10;

Path PageName(int page) { return Format("puzzlet%i_%i.bgx", systemData->questionKind, page); }

}  // namespace

Tutorial::Tutorial(oQuestionTextObject& questionText)
    : questionText_(questionText),
      tutorialNext_(kNextArea),
      tutorialPrev_(kPreviousArea),
      tutorialClose_(kCloseArea) {
    tutorialClose_.backKey = true;
}

int Tutorial::GetTutorialScreenNumber() {
    // Counting stops at the first gap: with pages 0, 1 and 3 the result is 2.
    int pages = 0;
    while (pages < kMostPages && bgManager.Exists(PageName(pages))) ++pages;
    return pages;
}

void Tutorial::DoTutorial() {
    const int pages = GetTutorialScreenNumber();
    // Must come before the first page is loaded over the background.
    bgManager.SaveCurrentBG();
    video.SetViewSize();

    for (std::optional<int> page = 0; page;) {
        bgManager.LoadBGXCache(PageName(*page));
        RunFrame([this] { questionText_.DrawNumberObj(); });
        if (*page == 0) {
            draw.FadeInOnly();
        } else {
            draw.FadeInOnlyMain();
        }
        page = ReadPage(*page, *page >= pages - 1);
        sound.PlaySound(page ? kSoundPage : kSoundWindow);
        draw.FadeOutOnlyMain(2);
    }

    video.SetQViewSize();
    bgManager.RestoreBG();
}

std::optional<int> Tutorial::ReadPage(int page, bool last) {
    for (;;) {
        RunFrame([this] {
            questionText_.DrawNumberObj();
            tutorialNext_.Process();
            tutorialPrev_.Process();
            tutorialClose_.Process();
        });
        // The buttons are tested before a tap anywhere, which would otherwise turn a press on
        // Previous into a step forward.
        if (tutorialPrev_.Clicked() && page > 0) return page - 1;
        if (tutorialClose_.Clicked() || (last && TappedOrA())) return std::nullopt;
        if (!last && (tutorialNext_.Clicked() || TappedOrA())) return page + 1;
    }
}
