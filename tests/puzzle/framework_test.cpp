/*
 * Drives a running puzzle by taps, keys and commands, then reads the outcome from the shown text,
 * the sounds and the shared systemData. The tests cover hints, leaving without an answer, a wrong
 * answer and scripts that yield no puzzle. What a test needs is put into systemData before the
 * game starts, and the fixture's helpers let frames pass after a tap so that the screen has caught
 * up.
 */
#include "src/core.h"
#include "src/flow/runners.h"
#include "tests/solutions/puzzle_play.h"

namespace {

using testing::Contains;

constexpr int kPuzzle = 24;
constexpr Point2D kYes = {480, 410};
constexpr Point2D kTabs[] = {{130, 64}, {270, 64}, {410, 64}};

struct PuzzleFramework : testing::Test {
    void OpenHints() {
        TapCommand(game, Command::Hint);
        game.Frames(2);
    }
    void Tap(Point2D at) {
        game.Tap(at);
        game.Frames(1);
    }
    // Compares the screen with the text file itself: hint 2 of puzzle 24 is /qtext/h_24_2.txt, so
    // a hint not yet bought gives false.
    bool ShowsHint(int hint) { return game.Shows(ReadText("/qtext/h_%i_%i.txt", kPuzzle, hint)); }

    Harness game;
};

TEST_F(PuzzleFramework, HintsAreBoughtInOrderWhileCoinsLast) {
    systemData->hintCoins = 2;
    StartPuzzle(game, kPuzzle);
    OpenHints();
    game.Screenshot("hint_offer");

    Tap(kTabs[1]);  // still locked, so the purchase is of the first
    Tap(kYes);
    EXPECT_TRUE(ShowsHint(1));
    game.Screenshot("hint_text");
    // The same spot as for the purchase, but with the text open it buys nothing: one coin of the
    // two is left.
    Tap(kYes);
    EXPECT_EQ(systemData->hintCoins, 1);

    Tap(kTabs[1]);
    EXPECT_FALSE(ShowsHint(2));
    Tap(kYes);
    EXPECT_TRUE(ShowsHint(2));

    Tap(kTabs[2]);
    Tap(kYes);
    EXPECT_FALSE(ShowsHint(3));
    EXPECT_EQ(systemData->hintCoins, 0);
    // A bought hint sets a bit: 0x08 for the first and 0x10 for the second make 0x18. The third
    // was refused for want of coins and leaves none.
    EXPECT_EQ(systemData->Puzzle(kPuzzle).bits, 0x18);

    game.Key(KEY_B);
    game.Frames(2);
    EXPECT_EQ(GX_GetLayer(), LAYER_GAME);
    EXPECT_EQ(draw.Brightness(kMainScreen), 0);
}

TEST_F(PuzzleFramework, ASolvedPuzzleShowsItsHintsForNothing) {
    systemData->Puzzle(kPuzzle).SetSolved();
    StartPuzzle(game, kPuzzle);
    OpenHints();
    EXPECT_TRUE(ShowsHint(1));
    Tap(kTabs[2]);
    EXPECT_TRUE(ShowsHint(3));
    EXPECT_EQ(systemData->hintCoins, 10);
}

TEST_F(PuzzleFramework, AWeeklyPuzzleGivesItsFirstHintFreeOnceThatIsOpen) {
    systemData->GameMode = Mode::WifiPuzzle;
    systemData->weeklyPuzzleNumber = 2;
    systemData->weeklyList.hintLimit = 1;
    systemData->SetCurrentQuestion(kPuzzle);
    game.Start([] { DoQuestion(); });
    PassQuestion(game);
    OpenHints();
    // A limit of 1 opens no hint yet; the limit of 2 set next lets the first one be had.
    EXPECT_FALSE(ShowsHint(1));

    systemData->weeklyList.hintLimit = 2;
    OpenHints();
    game.Screenshot("hint_weekly");
    Tap(kTabs[1]);
    Tap(kYes);
    EXPECT_TRUE(ShowsHint(1));
    EXPECT_EQ(systemData->hintCoins, 10);
    // The weekly hint costs no coin and leaves no bit in the puzzle's own record.
    EXPECT_EQ(systemData->Puzzle(kPuzzle).bits, 0);

    game.Key(KEY_B);
    game.Frames(2);
    EXPECT_FALSE(ShowsHint(1));
}

TEST_F(PuzzleFramework, LaterAsksFirstAndThenLeavesWithoutAnAnswer) {
    StartPuzzle(game, kPuzzle);
    game.Key(KEY_B);
    game.WaitForText("Three Roads");
    game.Screenshot("later");
    game.Key(KEY_B);
    game.Frames(30);
    ASSERT_TRUE(game.Running());
    EXPECT_FALSE(game.Shows("Three Roads"));

    TapCommand(game, Command::Later);
    Tap(kYes);
    EXPECT_FALSE(FinishPuzzle(game));
    // Leaving counts as passed, unlike the wrong answer in the next test, though FinishPuzzle
    // gives false for both.
    EXPECT_TRUE(systemData->questionPassed);
    EXPECT_EQ(systemData->GameMode, Mode::Room);
    EXPECT_EQ(systemData->eventMode, EventMode::FollowUp);
}

TEST_F(PuzzleFramework, AWrongButtonEndsTheAttemptAtOnce) {
    StartPuzzle(game, kPuzzle);
    game.TakeSounds();
    game.Tap({180, 235});
    EXPECT_FALSE(FinishPuzzle(game));
    EXPECT_FALSE(systemData->questionPassed);
    EXPECT_FALSE(systemData->Puzzle(kPuzzle).Solved());
    EXPECT_THAT(game.TakeSounds(), Contains("SE_011"));
}

TEST_F(PuzzleFramework, AScriptThatMakesNoPuzzleCountsAsLater) {
    for (const char* script :
         {"", "CreateQuestion Shape\nAddHints 3", "CreateQuestion Nonsense\nAddHints 3"}) {
        game.WriteScript("/script/qscript/q24_param.gds", script);
        // Set afresh in each round, since the run before has changed it; questionPassed begins
        // false so that true can come from this run alone.
        systemData->GameMode = Mode::Question;
        systemData->nextGameMode = Mode::Event;
        systemData->questionPassed = false;
        systemData->SetCurrentQuestion(kPuzzle);
        game.Run([] { DoQuestion(); });
        EXPECT_TRUE(systemData->questionPassed) << script;
        EXPECT_EQ(systemData->GameMode, Mode::Event) << script;
    }
}

}  // namespace
