/*
 * Checks the queen puzzle's verdicts on bare boards and its touch handling in a running game.
 * CountAnswers judges one fresh board per set of squares and sums the verdicts. The touch tests
 * start a puzzle in the fixture's Harness and compare the sounds and queen sprites that follow
 * drags and button taps. Submit drops earlier sounds first, so what it returns belongs to one
 * press of the judge button.
 */
#include "src/core.h"
#include "src/puzzle/queen/chessboard.h"
#include "tests/solutions/boards.h"

namespace {

using CheckMode = oChessboardObject::CheckMode;
using testing::Contains;
using testing::SizeIs;

// How many of the ways to add `more` queens to those given are judged right.
int CountAnswers(int size, CheckMode mode, int more, std::vector<int> squares = {}) {
    if (more == 0) {
        oChessboardObject board;
        board.SetBoard({}, size);
        board.SetCheckMode(mode);
        // A square number counts row by row: on a board of size 4, square 7 is column 3, row 1.
        for (const int square : squares) board.AddGoldQueen({square % size, square / size});
        return board.DoCheck();
    }
    int answers = 0;
    // Starting one past the last square keeps the numbers ascending, so a set of squares is judged
    // once and not again in another order. Four queens on 16 squares make 1820 boards. If the last
    // square is already taken, the loop does not run and the answer is 0.
    squares.push_back(squares.empty() ? 0 : squares.back() + 1);
    for (; squares.back() < size * size; ++squares.back()) {
        answers += CountAnswers(size, mode, more - 1, squares);
    }
    return answers;
}

struct Queens : testing::Test {
    // Answers the verdict's sounds; none when the button is disabled.
    std::vector<std::string> Submit() {
        game.Frames(1);
        game.TakeSounds();
        TapCommand(game, Command::Judge);
        game.Frames(45);
        return game.TakeSounds();
    }
    std::vector<Rect> Drawn() { return game.Sprites("/ani/queen_gfx.png"); }

    Harness game;
};

TEST_F(Queens, ExactlyTheKnownPlacementsAreRight) {
    EXPECT_EQ(CountAnswers(4, CheckMode::Peaceful, 4), 2);
    EXPECT_EQ(CountAnswers(5, CheckMode::Peaceful, 5), 10);
    EXPECT_EQ(CountAnswers(5, CheckMode::Covering, 2), 0);
    EXPECT_EQ(CountAnswers(5, CheckMode::Covering, 3), 16);
    EXPECT_EQ(CountAnswers(4, CheckMode{2}, 4), 0);
}

TEST_F(Queens, WhatDoesNotFitTheBoardIsIgnored) {
    oChessboardObject board;
    board.SetCheckMode(CheckMode::Peaceful);
    ASSERT_TRUE(board.SetBoard({}, 4));
    for (const int size : {-1, 0, 9}) EXPECT_FALSE(board.SetBoard({}, size));
    // Only {1, 1} lies on the 4 by 4 board; {4, 0} is the first column past it. The verdict is
    // right because that one queen has nobody to attack.
    for (const Point2D square : {Point2D{4, 0}, {0, -1}, {INT_MAX, INT_MAX}, {1, 1}}) {
        board.AddGoldQueen(square);
    }
    EXPECT_TRUE(board.DoCheck());

    board.AddQueen();  // and left in the tray
    EXPECT_FALSE(board.DoCheck());
}

TEST_F(Queens, AWrongAnswerShowsTheAttacksUntilTheNextTouch) {
    StartPuzzle(game, 84);
    PlaceQueens(game, 5, {{0, 0}});
    EXPECT_THAT(Submit(), Contains("SE_215"));
    // The three queens, and the squares the one in the corner attacks: 4 along the row, 4 down the
    // column and 4 on the diagonal.
    EXPECT_THAT(Drawn(), SizeIs(3 + 12));
    game.Tap({100, 100});
    game.Frames(1);
    EXPECT_THAT(Drawn(), SizeIs(3));

    // Now the queens in column 0 face each other and none of the three reaches {2, 4}, so the full
    // board is wrong too, with another sound than before.
    game.Drag({645, 217}, QueenSquare(5, {0, 3}));
    game.Drag({587, 273}, QueenSquare(5, {4, 1}));
    EXPECT_THAT(Submit(), Contains("SE_216"));
    game.Screenshot("queens_wrong");
    ASSERT_TRUE(game.Running());

    TapCommand(game, Command::Retry);
    EXPECT_THAT(Submit(), SizeIs(0));
    SampleSolutions().at(84)(game);
    EXPECT_TRUE(FinishPuzzle(game));
}

TEST_F(Queens, ADropLandsOnAFreeSquareOrBackInTheTray) {
    constexpr Rect kTray = {562, 192, 50, 50};
    constexpr Rect kGold = {154, 170, 50, 50};
    // The drops are paired one pixel apart: pen x 459 still lands on the board and 460 does not,
    // 159 does and 158 does not. The last one aims at the gold queen's square, which is taken.
    const struct {
        Point2D pen;
        Rect lands;
    } cases[] = {
        {{459, 425}, {404, 370, 50, 50}},  // the very corner
        {{460, 425}, kTray},
        {{159, 125}, {154, 120, 50, 50}},
        {{158, 125}, kTray},
        {kGold.Center(), kTray},
    };
    StartPuzzle(game, 45);
    EXPECT_THAT(Submit(), SizeIs(0)) << "a gold queen alone is no answer yet";
    for (const auto& drop : cases) {
        // Retry brings the queen back to the tray, where the next drag expects to pick it up.
        TapCommand(game, Command::Retry);
        game.Frames(1);
        game.Drag(kTray.Center(), drop.pen);
        game.Frames(1);
        EXPECT_THAT(Drawn(), Contains(drop.lands)) << drop.pen.x;
    }
    game.Drag(kGold.Center(), {300, 300});
    EXPECT_THAT(Drawn(), Contains(kGold));
    EXPECT_THAT(Submit(), Contains("SE_215"));
}

}  // namespace
