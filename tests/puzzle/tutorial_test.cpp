/*
 * Checks the tutorial pages that come before a puzzle: turning, closing and reopening them, and
 * when they show at all. Start sets the mode and question and runs DoQuestion. Tap then touches
 * the screen and tells from the background which page is up, or kNoPage.
 */
#include "src/core.h"
#include "src/flow/runners.h"
#include "tests/solutions/puzzle_play.h"

namespace {

// The balance has two pages.
constexpr int kPuzzle = 9;
constexpr int kKind = 6;
constexpr int kNoPage = -1;

constexpr Point2D kPrevious = {140, 64};
constexpr Point2D kClose = {384, 64};
constexpr Point2D kNext = {620, 64};
constexpr Point2D kMiddle = {384, 284};

struct PuzzleTutorial : testing::Test {
    void Start(Mode mode = Mode::Question) {
        systemData->GameMode = mode;
        systemData->SetCurrentQuestion(kPuzzle);
        game.Start([] { DoQuestion(); });
        game.WaitForFadeIn();
    }
    // Answers the page that shows afterwards.
    int Tap(Point2D at) {
        game.Tap(at);
        // Time enough for a page to turn or close before the background is read.
        game.Frames(40);
        for (const int page : {0, 1}) {
            if (Format("/bg/puzzlet%i_%i.png", kKind, page) == game.Background()) return page;
        }
        return kNoPage;
    }
    bool ShowsButton() { return !game.Sprites("/ani/nazo_tutorial_btn.png").empty(); }

    Harness game;
};

TEST_F(PuzzleTutorial, PagesTurnBothWaysAndCanBeReadAgain) {
    Start();
    // The first tap leaves page 0 up; only later ones turn pages. In the middle they go forward,
    // and from the last page back to the puzzle.
    EXPECT_EQ(Tap(kMiddle), 0);
    game.Screenshot("tutorial_first");
    EXPECT_EQ(Tap(kNext), 1);
    game.Screenshot("tutorial_last");
    EXPECT_EQ(Tap(kPrevious), 0);
    EXPECT_EQ(Tap(kMiddle), 1);
    EXPECT_EQ(Tap(kMiddle), kNoPage);
    EXPECT_TRUE(systemData->tutorialSeen[kKind]);

    EXPECT_EQ(Tap(game.Sprites("/ani/nazo_tutorial_btn.png").at(0).Center()), 0);
    EXPECT_EQ(Tap(kClose), kNoPage);
    EXPECT_EQ(game.Background(), "/bg/q11_bg.png");
    EXPECT_EQ(draw.Brightness(kMainScreen), 0);
}

TEST_F(PuzzleTutorial, ShowsOnlyWhenDueOrForced) {
    // A forced tutorial shows even when seen and switched off. Without force, having been seen,
    // being switched off or the WifiPuzzle mode is each enough to keep it away.
    const struct {
        bool seen, off, forced, weekly;
        bool shows;
    } cases[] = {
        {true, false, false, false, false}, {false, true, false, false, false},
        {false, false, false, true, false}, {true, false, true, false, true},
        {true, true, true, false, true},
    };
    for (const auto& entry : cases) {
        // Set again before each start, because reading the tutorial marks it as seen.
        systemData->tutorialSeen[kKind] = entry.seen;
        systemData->tutorialOff = entry.off;
        systemData->forceTutorial = entry.forced;
        Start(entry.weekly ? Mode::WifiPuzzle : Mode::Question);
        EXPECT_EQ(Tap(kMiddle) == 0, entry.shows) << &entry - cases;
        Tap(kClose);
        EXPECT_EQ(ShowsButton(), entry.shows) << &entry - cases;

        // Leaves the puzzle, so that the next case can start the game afresh.
        game.Key(KEY_B);
        game.Tap({480, 410});  // yes, later
        game.Finish();
    }
}

}  // namespace
