/*
 * Checks the drawing of paths between pairs of letters, on a bare ConnectBoard and in the running
 * puzzle. A path starts at a letter or at its own loose end, follows the pen as far as walls,
 * other letters and its own cells let it, and ends when it joins its partner. The puzzle tests
 * drive the same rules with strokes and use sounds and sprite counts to see what happened.
 */
#include "src/core.h"
#include "src/puzzle/connect/connect_board.h"
#include "tests/solutions/grids.h"
#include "tests/solutions/puzzle_play.h"

namespace {

using Code = ConnectBoard::Code;

constexpr Point2D kStart = {2, 5};
constexpr Point2D kTarget = {8, 5};

// Letter 1 has been drawn from kStart toward each of the cells in turn.
ConnectBoard Drawn(const std::vector<Point2D>& cells) {
    // Two letters of kind 1 to be joined, one letter 2 as an obstacle and a wall above kStart.
    // They are placed before StartAt, which needs a letter under the pen.
    ConnectBoard board;
    board.AddLetter(kStart, 1);
    board.AddLetter(kTarget, 1);
    board.AddLetter({5, 10}, 2);
    board.AddBlock({0, 1, 4, 1});
    board.StartAt(kStart);
    for (const Point2D cell : cells) {
        // One call may not reach the cell, so it is repeated, at most once for each cell of a
        // side. Joining ends the drawing and with it the loop.
        for (int step = 0; step < ConnectBoard::kSide && board.Drawing(); ++step) board.DrawToward(cell);
    }
    return board;
}

int PathLength(const ConnectBoard& board) {
    int length = 0;
    ConnectBoard::ForEachCell(
        [&](Point2D cell) { length += board.At(cell).owner != 0 && board.At(cell).code != Code::Letter; });
    return length;
}

TEST(ConnectBoard, TheHeadGoesAsFarAsTheRulesAllow) {
    // Pointing at the target from (7, 5) joins it, but a pen that merely stops there doesn't. The
    // head keeps a cell away from other letters, so it halts at (5, 8) below letter 2 at (5, 10).
    // It can't run alongside its own path either: from (5, 6) a step to (4, 6) would touch (4, 5).
    // Moving back along the path shortens it.
    const struct {
        const char* what;
        std::vector<Point2D> pen;
        Point2D head;
        int length;
        bool joined;
    } cases[] = {
        {"pointing at the target", {kTarget}, {7, 5}, 5, true},
        {"beside the target", {{2, 3}, {7, 3}, {7, 5}}, {7, 5}, 9, false},
        {"into it from the side", {{2, 3}, {7, 3}, {7, 5}, kTarget}, kTarget, 9, true},
        {"a wall", {{2, 0}}, {2, 2}, 3, false},
        {"near another letter", {{5, 5}, {5, 9}}, {5, 8}, 6, false},
        {"alongside itself", {{5, 5}, {5, 6}, {3, 6}}, {5, 6}, 4, false},
        {"retracted", {{5, 5}, {3, 5}}, {3, 5}, 1, false},
        {"retracted all the way, and off again", {{5, 5}, kStart, {2, 7}}, {2, 7}, 2, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const ConnectBoard board = Drawn(test.pen);
        EXPECT_EQ(board.Head(), test.head);
        EXPECT_EQ(PathLength(board), test.length);
        EXPECT_EQ(board.Joined(1), test.joined);
        EXPECT_EQ(board.At(kTarget).code, Code::Letter);
        // Even with letter 1 joined the board isn't solved, because letter 2 has no path.
        EXPECT_FALSE(board.Check());
    }
}

TEST(ConnectBoard, OnlyAnUnfinishedPathCanBeCut) {
    ConnectBoard loose = Drawn({{6, 5}});
    loose.Lift();
    // The path covers x 3 to 6; cutting it at 4 leaves two cells, and drawing can go on from the
    // cut.
    loose.EraseSegment({4, 5});
    EXPECT_EQ(PathLength(loose), 2);
    EXPECT_TRUE(loose.Drawing());

    ConnectBoard joined = Drawn({kTarget});
    joined.EraseSegment({4, 5});
    EXPECT_EQ(PathLength(joined), 5);
    EXPECT_FALSE(joined.Drawing());

    // A joined path can't be cut, but starting anew at either of its letters removes it whole.
    joined.StartAt(kTarget);
    EXPECT_EQ(PathLength(joined), 0);
    EXPECT_FALSE(joined.Joined(1));
}

TEST(ConnectPuzzle, APathIsLeftTakenUpAgainAndReset) {
    Harness game;
    StartPuzzle(game, 41);
    // Letters and path cells share one texture, so this count is the measure of an empty board.
    const size_t lettersOnly = game.Sprites("/ani/connect.png").size();
    DrawRoute(game, {{9, 0}, {0, 0}, {0, 9}, {6, 9}});
    game.Release();
    DrawRoute(game, {{12, 9}, {12, 15}, {9, 15}});
    game.Release();
    game.Screenshot("connect_loose");

    game.TakeSounds();
    DrawRoute(game, {{8, 15}, {6, 15}, {6, 18}});  // begins a cell beyond the loose end
    EXPECT_THAT(game.TakeSounds(), testing::ElementsAre("SE_162"));
    game.Release();

    TapCommand(game, Command::Retry);
    game.Frames(1);
    // Retry removes a joined path as well as a loose one.
    EXPECT_EQ(game.Sprites("/ani/connect.png").size(), lettersOnly);
}

TEST(ConnectPuzzle, OfTwoLettersInReachTheNearerStarts) {
    Harness game;
    // The pen starts at (5, 5) with letter 1 one cell away at (4, 4). A path begun at letter 1
    // couldn't join the letter 2 at (12, 5), so the sound of joining shows which one was taken.
    // The oversized block and the letter at y -1 must not get in the way of the route.
    StartPuzzle(game, 41, R"(CreateQuestion Connect
        SetGridPosition 184 70
        GridAddBlock 1 1 2147483647 2147483647
        GridAddLetter 19 -1 1
        GridAddLetter 0 0 5
        GridAddLetter 4 4 1
        GridAddLetter 5 5 2
        GridAddLetter 12 5 2)");
    game.TakeSounds();
    DrawRoute(game, {{5, 5}, {12, 5}});
    EXPECT_THAT(game.TakeSounds(), testing::ElementsAre("SE_162"));
}

}  // namespace
