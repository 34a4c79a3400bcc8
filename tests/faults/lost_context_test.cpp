// The application goes away and comes back to a new GL context, in the middle of a screen.

#include "src/core.h"
#include "src/flow/runners.h"
#include "tests/monkey/prepared_games.h"
#include "tests/solutions/puzzle_play.h"

namespace {

struct LostContext : testing::Test {
    LostContext() { PrepareGame(Progress::New); }

    void ExpectTheSamePictureAfterwards() {
        const Snapshot before = game.Draw();
        // Guards against an empty picture, which would equal itself after any loss: less than half
        // of the pixels may have the colour of the first.
        ASSERT_LT(std::ranges::count(before.pixels, before.pixels.front()), std::ssize(before.pixels) / 2);
        // The second round loses what the first one restored, so restoring must work more than
        // once.
        for (int round = 0; round < 2; ++round) {
            game.SuspendAndResume();
            EXPECT_TRUE(game.Draw() == before);
        }
    }

    Harness game;
};

TEST_F(LostContext, InARoom) {
    game.Start(DoRoom);
    game.WaitForFadeIn();
    game.Frames(30);
    ExpectTheSamePictureAfterwards();
}

TEST_F(LostContext, InAPuzzle) {
    StartPuzzle(game, kPuzzleOpening);
    ExpectTheSamePictureAfterwards();

    // Beyond looking the same, the puzzle must still take input and be solvable.
    SampleSolutions().at(kPuzzleOpening)(game);
    EXPECT_TRUE(FinishPuzzle(game));
}

// Its drawing is a texture that no file holds.
TEST_F(LostContext, InTheMemo) {
    constexpr Point2D kOnLine = {380, 300};
    constexpr Point2D kOnLaterLine = {380, 400};
    // Drags 100 to either side of the point, from (280, 300) to (480, 300) for the first line, and
    // expects the pixel in the middle to change.
    const auto drawThrough = [&](Point2D at) {
        const Rgba blank = game.Draw().At(game.ToPixel(at));
        game.Drag(at - Point2D{100, 0}, at + Point2D{100, 0});
        game.Frames(30);
        EXPECT_NE(game.Draw().At(game.ToPixel(at)), blank);
    };
    StartPuzzle(game, kPuzzleOpening);
    TapCommand(game, Command::Memo);
    game.Frames(60);
    ASSERT_EQ(GX_GetLayer(), LAYER_SYSTEM);

    drawThrough(kOnLine);
    ExpectTheSamePictureAfterwards();
    // The restored drawing must still accept strokes; this line runs 100 below the first, where
    // nothing has been drawn.
    drawThrough(kOnLaterLine);
}

}  // namespace
