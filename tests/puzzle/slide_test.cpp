/*
 * Checks both kinds of sliding puzzle: boats that glide when tapped and crates that follow the
 * pen. The SlideBoard tests build small boards with Add, move blocks by Step, and ask PieceAt or
 * BlocksInPlace. The SlidePuzzle tests touch a running puzzle and compare sprites, sounds and the
 * digits of the move counter. Some give their own script in place of the puzzle's.
 */
#include "src/core.h"
#include "src/puzzle/slide/slide_board.h"
#include "tests/solutions/grids.h"
#include "tests/solutions/puzzle_play.h"

namespace {

using Kind = oSlidePieceObject::Kind;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point2D kRight = {1, 0};

// Without a picture a block covers one cell.
void Add(SlideBoard& board, Point2D cell, Kind kind, int shapeType) {
    // The type goes to the block added last, so SetShapeType has to follow AddBlock.
    board.AddBlock({cell, kind, AnimationShellObject(), 1});
    board.SetShapeType(shapeType);
}

TEST(SlideBoard, WhatStopsABlock) {
    // The block starts at column 0 and the obstacle stands at column 2, so it ends at 1 when
    // stopped and at 4, the last column, when let through. A gate needs a matching type other than
    // 0. A four-way block is in the way even with the same type.
    const struct {
        int type;
        Kind obstacle;
        int obstacleType;
        int endsAt;
    } cases[] = {
        {0, Kind::GoalMarker, 0, 4}, {1, Kind::Gate, 1, 4},    {1, Kind::Gate, 2, 1},
        {0, Kind::Gate, 0, 1},       {1, Kind::FourWay, 1, 1},
    };
    for (const auto& test : cases) {
        SlideBoard board;
        board.SetGridSize(5, 2);
        Add(board, {0, 0}, Kind::Horizontal, test.type);
        Add(board, {2, 0}, test.obstacle, test.obstacleType);
        oSlidePieceObject& block = board.Pieces()[0];
        // The grid has a second row, so it is the horizontal block's kind that forbids this step,
        // not the edge.
        EXPECT_FALSE(board.Step(block, {0, 1}));
        while (board.Step(block, kRight)) EXPECT_EQ(board.PieceAt(block.Cell()), &block);
        EXPECT_EQ(block.Cell().x, test.endsAt) << &test - cases;
    }
}

// A gate lets its shape through one block at a time, and the block in it stays within reach.
TEST(SlideBoard, ABlockInAGateHoldsItForItself) {
    SlideBoard board;
    board.SetGridSize(5, 1);
    Add(board, {1, 0}, Kind::Horizontal, 1);
    Add(board, {2, 0}, Kind::Gate, 1);
    Add(board, {3, 0}, Kind::Horizontal, 1);
    oSlidePieceObject& first = board.Pieces()[0];
    // Pieces are kept in the order they were added: 0 is the left block, 1 the gate, 2 the right
    // block. The right one has the gate's type as well and is refused only because the gate is
    // occupied.
    oSlidePieceObject& second = board.Pieces()[2];
    ASSERT_TRUE(board.Step(first, kRight));
    EXPECT_FALSE(board.Step(second, {-1, 0}));
    EXPECT_EQ(board.PieceAt({2, 0}), &first);
}

TEST(SlideBoard, SolutionCellsAndTypedTargetsMustAllHold) {
    // Block 1 stands on column 0 and block 2 on column 1. A solution of {-1, -1} asks nothing of
    // its block. A typed target fails on another type, on an empty cell such as {2, 0}, and off
    // the grid.
    const struct {
        Point2D solution;
        Point2D target;
        int targetType;
        bool solved;
    } cases[] = {
        {{0, 0}, {1, 0}, 2, true},  {{-1, -1}, {0, 0}, 1, true}, {{1, 0}, {1, 0}, 2, false},
        {{0, 0}, {1, 0}, 1, false}, {{0, 0}, {2, 0}, 0, false},  {{0, 0}, {99, -7}, 0, false},
    };
    for (const auto& test : cases) {
        SlideBoard board;
        board.SetGridSize(3, 1);
        Add(board, {0, 0}, Kind::FourWay, 1);
        // Belongs to the block added last, so it must come before the second Add.
        board.AddSolution(test.solution);
        Add(board, {1, 0}, Kind::FourWay, 2);
        board.AddSolutionType(test.target, test.targetType);
        EXPECT_EQ(board.BlocksInPlace(), test.solved) << &test - cases;
    }
}

struct SlidePuzzle : testing::Test {
    std::vector<Rect> Boats() { return game.Sprites("/ani/slidepuzzle.png"); }
    size_t CounterDigits() { return game.Sprites("/ani/river_count.png").size(); }

    Harness game;
};

TEST_F(SlidePuzzle, ATappedBlockGlidesUndisturbedAndRetryPutsItBack) {
    StartPuzzle(game, 42);
    const std::vector<Rect> home = Boats();
    game.TakeSounds();
    game.Tap({234, 250});  // the mail boat, which is hemmed in
    EXPECT_THAT(game.TakeSounds(), IsEmpty());

    constexpr int kLongBoat = 6;
    game.Tap({414, 250});
    game.Tap({474, 250});  // its neighbour must wait
    // Caught on its way, 20 pixels down of the 120 it will go.
    EXPECT_EQ(Boats()[kLongBoat].y, home[kLongBoat].y + 4 * 5);
    game.Frames(60);
    std::vector<Rect> moved = home;
    // Two cells of 60 pixels. Comparing all boats also shows that the neighbour's tap was not kept
    // for later.
    moved[kLongBoat].y += 2 * 60;
    EXPECT_EQ(Boats(), moved);

    TapCommand(game, Command::Retry);
    game.Frames(1);
    EXPECT_EQ(Boats(), home);
}

TEST_F(SlidePuzzle, AMarkerSoundsOnceWhenItIsCovered) {
    // Several commands are there to be ignored: the type set before any block, the block size 0,
    // the boat outside the grid and the grid 65 wide. The marker at 9 9 must not keep the puzzle
    // from being solved. The tap at x 240 hits column 1, as (240 - 144) / 60 is 1.6, so it relies
    // on the boat's picture covering that cell.
    StartPuzzle(game, 42, R"(CreateQuestion "Slide Puzzle"
        SetShapeType 3
        SetGridPosition 144 116
        SetBlockSize 60
        SetBlockSize 0
        AddBlock 0 0 0 mail
        AddBlock 0 1 0 mail
        AddBlock -1 2147483647 0 mail
        AddBlock 3 0 3 unseen
        AddBlock 3 1 3 unseen
        AddBlock 9 9 3 unseen
        SetGridSize 4 2
        SetGridSize 65 2)");
    EXPECT_EQ(Boats().size(), 2u);
    game.TakeSounds();
    game.Tap({240, 130});
    game.Frames(60);
    EXPECT_THAT(game.TakeSounds(), ElementsAre("SE_180", "SE_181"));
    // The marker in the second row is still uncovered.
    ASSERT_TRUE(game.Running());
    game.Tap({240, 190});
    EXPECT_TRUE(FinishPuzzle(game));
}

TEST_F(SlidePuzzle, ADragCountsOnceHoweverFarItGoes) {
    StartPuzzle(game, 25);
    // Each drag goes up a cell and back and counts as one move. Nine of them still show one digit,
    // and so does the blocked drag after them; only the tenth move brings the second digit.
    for (int move = 0; move < 9; ++move) DragCrate(game, {{0, 1}, {0, 0}, {0, 1}});
    DragCrate(game, {{0, 2}, {0, 1}});  // blocked
    EXPECT_EQ(CounterDigits(), 1u);
    DragCrate(game, {{0, 0}, {0, 1}, {0, 0}});  // begins on a free cell
    EXPECT_EQ(CounterDigits(), 2u);

    TapCommand(game, Command::Retry);
    game.Frames(1);
    EXPECT_EQ(CounterDigits(), 1u);
}

TEST_F(SlidePuzzle, ADragGoesColumnFirstAndIsJudgedAfterItsRelease) {
    StartPuzzle(game, 25, R"(CreateQuestion "Slide Puzzle 2"
        SetType 1
        SetGridPosition 159 146
        SetBlockSize 90
        SetGridSize 2 2
        AddBlock 0 0 4 shells
        SetShapeSolutionPosition 1 0)");
    game.TakeSounds();
    // The pen goes from cell {0, 0} straight to {1, 1}. The block must take the step across to
    // reach its solution at {1, 0}.
    game.Press({204, 175});
    game.Move({294, 265});
    game.Frames(90);
    // However long the pen rests there, the only sound is that of the move; the one for the
    // solution waits for the release.
    EXPECT_THAT(game.TakeSounds(), ElementsAre("SE_185"));
    game.Release();
    EXPECT_TRUE(FinishPuzzle(game));
    EXPECT_THAT(game.TakeSounds(), Contains("SE_187"));
}

}  // namespace
