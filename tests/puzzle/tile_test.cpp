/*
 * Checks the tile puzzle: how a dropped tile finds its slot, how a layout is judged, and what
 * survives leaving the puzzle. The TileBoard tests start mostly from TwoTiles and move tiles with
 * Drop, which skips the pen. The TilePuzzle tests hang floats on rings in a running game. There
 * the layout is carried from one StartPuzzle to the next, so the order of those calls matters.
 */
#include "src/core.h"
#include "src/puzzle/tile/tile_board.h"
#include "tests/solutions/grids.h"
#include "tests/solutions/puzzle_play.h"

namespace {

using testing::ElementsAre;

void AddTile(TileBoard& board, Point2D home) {
    AnimationShellObject sprite;
    sprite.Position(home);
    board.AddTile(sprite);
}

void Drop(TileBoard& board, int tile, Point2D at) {
    board.Tiles()[tile].position = at;
    board.RePositionTile(board.Tiles()[tile]);
}

// Slots 0 and 1 are the tray. The tiles lie, in order, on slots 2 and 3, which have the numbers 0 and 1.
TileBoard TwoTiles() {
    TileBoard board;
    for (const int x : {0, 100}) AddTile(board, {x, 0});
    for (const int x : {0, 100}) board.AddPoint({x, 200}, false);
    // Both tiles go to the nearest slot. From {60, 120} it is 100 to {0, 200} but only about 89 to
    // {100, 200}, so the second tile takes slot 3.
    Drop(board, 0, {10, 190});
    Drop(board, 1, {60, 120});
    return board;
}

TEST(TileBoard, Judging) {
    const struct {
        const char* what;
        int solutions;
        // An entry of 0 or more is a slot's number, which leaves out the tray; a negative one
        // names any slot, with -4 for slot 3 and -2 for slot 1. The entries are the tile's places
        // in the first solution, the second and so on, and those beyond numSolution do not count.
        // A solution that has no entry for a tile accepts it anywhere.
        std::vector<int> entries;  // of the second tile
        // One angle for each tile. After five turns the second tile stands at 90, so {0, 90} is
        // right and {0, 0} is not. Without angles the turns are not judged.
        std::vector<float> turns;  // that tile has been turned five times
        bool right;
    } cases[] = {
        {"by number", 1, {1}, {}, true},
        {"by another number", 1, {3}, {}, false},
        {"by slot", 1, {-4}, {}, true},
        {"by another slot", 1, {-2}, {}, false},
        {"no solutions", 0, {1}, {}, false},
        {"the second solution", 2, {0, 1}, {}, true},
        {"a solution too many", 1, {0, 1}, {}, false},
        {"one without entries", INT32_MAX, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {}, true},
        {"turned", 1, {1}, {0, 90}, true},
        {"turned wrongly", 1, {1}, {0, 0}, false},
    };
    for (const auto& test : cases) {
        TileBoard board = TwoTiles();
        board.numSolution = test.solutions;
        for (const int entry : test.entries) board.AddTileSolution(1, entry);
        for (const float turn : test.turns) board.AddSolutionRotation(turn);
        for (int turn = 0; turn < 5; ++turn) board.TurnTileOn(3);
        EXPECT_EQ(board.Check(), test.right) << test.what;
    }
}

TEST(TileBoard, ADroppedTileSwapsOrFreesItsSlot) {
    TileBoard board = TwoTiles();
    // Nearest to {100, 200}, where the second tile lies, so that one moves to the slot the first
    // has left.
    Drop(board, 0, {90, 210});
    EXPECT_EQ(board.Tiles()[0].position, (Point2D{100, 200}));
    EXPECT_EQ(board.Tiles()[1].position, (Point2D{0, 200}));
    // Too far from any slot, so the tile goes back to the one it had.
    Drop(board, 0, {5000, 0});
    EXPECT_EQ(board.Tiles()[0].position, (Point2D{100, 200}));
    EXPECT_TRUE(board.Filled());
    Drop(board, 0, {0, 0});
    EXPECT_FALSE(board.Filled());
}

TEST(TileBoard, ATileWithoutATraySlotStillPlays) {
    TileBoard board;
    // The slots are used up before the tiles come, so these get none in the tray and lie only at
    // their home positions.
    for (int slot = 0; slot < 70; ++slot) board.AddPoint({slot * 10, 200}, false);
    for (const int x : {0, 100}) AddTile(board, {x, 0});
    Drop(board, 0, {50, 200});
    // Slot 5 is at x 50 and already holds the first tile. The second has no slot to give in
    // exchange, so the first returns to its home.
    Drop(board, 1, {50, 200});
    EXPECT_EQ(board.Tiles()[0].position, (Point2D{0, 0}));
    EXPECT_EQ(board.Tiles()[1].slot, 5);
}

// Of the six floats of puzzle 80.
constexpr Point2D kLastFloat = {624, 410};  // in the tray
constexpr Point2D kSecondRing = {464, 185};
constexpr Point2D kLastRing = {304, 185};

struct TilePuzzle : testing::Test {
    std::vector<Rect> Floats() {
        // A frame has to pass before the sprites show the latest positions.
        game.Frames(1);
        return game.Sprites("/ani/q80_floats.png");
    }

    Harness game;
};

TEST_F(TilePuzzle, TheLayoutOutlivesAWrongAnswerButNotTheRetryButton) {
    StartPuzzle(game, 80);
    const std::vector<Rect> tray = Floats();
    HangFloats(game, {0, 1, 2, 3, 4});
    TapCommand(game, Command::Judge);
    game.Frames(60);
    ASSERT_TRUE(game.Running()) << "a ring is still empty";

    game.TakeSounds();
    game.Drag(kLastFloat, kLastRing);
    EXPECT_THAT(game.TakeSounds(), ElementsAre("SE_175", "SE_176"));
    const std::vector<Rect> hung = Floats();
    EXPECT_FALSE(Judge(game));

    StartPuzzle(game, 80);
    EXPECT_EQ(Floats(), hung);
    TapCommand(game, Command::Judge);
    game.Frames(60);
    ASSERT_TRUE(game.Running()) << "the judge button waits for the first touch to end";
    // The same button works now that the tap before has ended.
    EXPECT_FALSE(Judge(game));

    StartPuzzle(game, 80);
    TapCommand(game, Command::Retry);
    EXPECT_EQ(Floats(), tray);
}

// Back opens the later question while the last float is held over its ring, and the question takes the pen's
// release. The float drops when the board has the pen again, in a frame without a release.
TEST_F(TilePuzzle, AFloatDroppedAfterTheLaterQuestionFreesTheJudgeButton) {
    StartPuzzle(game, 80);
    // The entry at place i is the ring for float i. Ring 1 stays free and float 5 stays in the
    // tray, which the steps below rely on.
    HangFloats(game, {2, 5, 0, 3, 4});
    game.Press(kLastFloat);
    game.Move(kSecondRing);
    // The pen is still down here, so the board never sees the release that follows.
    game.Key(KEY_B);
    ASSERT_TRUE(game.Shows("Six Floats")) << "the later question is open";
    game.Release();
    game.Key(KEY_B);
    game.Frames(3);
    ASSERT_FALSE(game.Shows("Six Floats"));
    TapCommand(game, Command::Judge);
    game.Frames(60);
    ASSERT_FALSE(game.Running()) << "the judge button takes the tap";
    EXPECT_TRUE(systemData->questionCorrect);
}

TEST_F(TilePuzzle, TurnsAreNotKeptAndRetryCanBeDisabled) {
    // The entry for tile 7 has no tile to go with. The tile is to stand at 0.0, so one tap in the
    // box at 500 66 makes the layout wrong although the slot is right.
    constexpr std::string_view kScript = R"(CreateQuestion Tile
        AddPoint 344 66
        AddRotateBox 500 66 50 50
        AddTile 104 386 q80_floats.spr 1
        AddTileSolution 7 0
        SetShapeSolutionRotation 0.0
        SetNumSolution 1
        DisableResetButton)";
    StartPuzzle(game, 80, kScript);
    HangFloats(game, {0});
    game.Tap({520, 70});
    game.Frames(1);
    EXPECT_THAT(game.TakeSounds(), testing::Contains("SE_177"));
    EXPECT_FALSE(Judge(game));

    StartPuzzle(game, 80);
    // If this worked, the float would be back in the tray and there would be nothing to judge. The
    // right answer shows that it kept its ring and lost its turn.
    TapCommand(game, Command::Retry);
    EXPECT_TRUE(Judge(game));
}

TEST_F(TilePuzzle, AHiddenTileIsNeverPickedUp) {
    StartPuzzle(game, 80, R"(CreateQuestion Tile
        AddPoint 344 66
        AddTile -1 15 q80_floats.spr 1
        AddTile 104 386 q80_floats.spr 2)");
    // Only the second tile is drawn, as the first has a negative x.
    EXPECT_THAT(Floats(), testing::SizeIs(1));
    game.TakeSounds();
    game.Drag({70, 40}, {384, 82});
    // SE_175 is the sound of a tile being picked up, so its absence shows that the drag took hold
    // of nothing.
    EXPECT_THAT(game.TakeSounds(), testing::Not(testing::Contains("SE_175")));
    EXPECT_THAT(Floats(), testing::SizeIs(1));
}

}  // namespace
