/*
 * Checks lines drawn between touch points, on a bare CutBoard and as strokes in the running
 * puzzle. Drawing over an existing line takes the shared part away, and the result is judged by
 * what remains on the board, not by the strokes that made it. Touch points have to be set before
 * Init, and lines are added after it. The puzzle tests add what the player sees: budgets, colors,
 * fork marks, tutorial pages and the judge button.
 */
#include "src/core.h"
#include "src/puzzle/divide/cut_board.h"
#include "tests/solutions/grids.h"
#include "tests/solutions/puzzle_play.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<CutLine>;

// With a touch point at every tenth cell.
CutBoard Pegboard(const Lines& drawn = {}) {
    // 41 cells a side hold the points 0, 10, 20, 30 and 40. Point 7, for example, lands at (20,
    // 10).
    CutBoard board(41, 41);
    for (int point = 0; point < 25; ++point) board.AddTouchPoint({point % 5 * 10, point / 5 * 10});
    board.Init();
    for (const CutLine& line : drawn) board.AddLine(line, kTextRed);
    return board;
}

std::optional<int> ColorOf(const CutBoard& board, CutLine line) {
    // The table has empty slots where lines were removed or cut, so each record is tested before
    // it is read.
    for (const auto& record : board.Lines()) {
        if (record && record->line.SameAs(line)) return record->color;
    }
    return std::nullopt;
}

// The top line passes over three more touch points on its way, while the slope meets none between
// its ends.
constexpr CutLine kTop = {{0, 0}, {40, 0}};
constexpr CutLine kSlope = {{0, 40}, {30, 20}};

TEST(CutBoard, Judging) {
    // A line may be drawn backward or in parts, and drawing it twice removes it. In the stray case
    // the second line erases half of the first and leaves (10, 10) to (20, 10), which still spoils
    // the answer. With a budget of 1, either of the two expected lines is enough.
    const struct {
        const char* what;
        Lines drawn;
        int budget;
        bool right;
    } cases[] = {
        {"both", {kTop, kSlope}, 128, true},
        {"backward and in parts",
         {{{40, 0}, {10, 0}}, {{0, 0}, {10, 0}}, {kSlope.to, kSlope.from}},
         128,
         true},
        {"one missing", {kTop}, 128, false},
        {"one too short", {{{0, 0}, {30, 0}}, kSlope}, 128, false},
        {"one too many", {kTop, kSlope, {{0, 10}, {10, 10}}}, 128, false},
        {"one taken back", {kTop, kSlope, {kTop.to, kTop.from}}, 128, false},
        {"a stray line that overlapped another",
         {kTop, kSlope, {{0, 10}, {20, 10}}, {{0, 10}, {10, 10}}},
         128,
         false},
        {"either, on a budget", {kSlope}, 1, true},
        {"neither, on a budget", {{{0, 10}, {40, 10}}}, 1, false},
    };
    for (const auto& test : cases) {
        CutBoard board = Pegboard(test.drawn);
        board.AddCheckLine(kTop);
        board.AddCheckLine(kSlope);
        // Set after the lines are drawn, so here the budget affects the judging and not the
        // drawing.
        board.lineBudget = test.budget;
        EXPECT_EQ(board.Check(), test.right) << test.what;
    }
}

TEST(CutBoard, AnOverlappedLineIsCutBackInItsOwnColor) {
    CutBoard board = Pegboard({kTop});
    const Lines pieces = {{{0, 0}, {10, 0}}, {{30, 0}, {10, 0}}, {{30, 0}, {40, 0}}};
    // The new line covers the middle of the red one. The red record is replaced by its two outer
    // parts, which stay red, and the middle turns green.
    board.AddLine(pieces[1], kTextGreen);
    EXPECT_EQ(ColorOf(board, kTop), std::nullopt);
    EXPECT_EQ(ColorOf(board, pieces[0]), kTextRed);
    EXPECT_EQ(ColorOf(board, pieces[1]), kTextGreen);
    EXPECT_EQ(ColorOf(board, pieces[2]), kTextRed);

    // Drawing each part again erases it whatever its color, so nothing is left.
    for (const CutLine& piece : pieces) board.AddLine(piece, kTextRed);
    EXPECT_TRUE(board.Blank());
}

TEST(CutBoard, ALineThatOnlyCrossesIsNotCutBack) {
    constexpr CutLine kCrossing = {{0, 10}, {10, 0}};
    // The last line retraces half of the long diagonal and cuts it back. The crossing line shares
    // just the point (5, 5) with them and has to stay whole.
    const CutBoard board = Pegboard({{{0, 0}, {20, 20}}, kCrossing, {{0, 0}, {10, 10}}});
    EXPECT_TRUE(ColorOf(board, kCrossing));
}

TEST(CutBoard, WallsAndSolidPointsRefuseLines) {
    CutBoard board = Pegboard();
    // The range runs past the board's edge and is cut off there. The wall at x 5 blocks the first
    // line.
    board.SetGridTypeRange({5, 38}, {5, 900}, CutBoard::CellType::Wall);
    board.solidPoints = true;
    EXPECT_FALSE(board.Allows({{0, 40}, {10, 40}}));
    // With solidPoints set, the line along the top is refused because of the point at (10, 0),
    // while the vertical one over (0, 10) is still allowed.
    EXPECT_FALSE(board.Allows({{0, 0}, {20, 0}}));
    EXPECT_TRUE(board.Allows({{0, 0}, {0, 20}}));
    // The far end isn't a touch point, so no record changes.
    EXPECT_EQ(board.AddLine({{0, 0}, {3, 0}}, kTextRed).changedRecords, 0);
}

TEST(CutBoard, TheTablesAreSilentlyFull) {
    CutBoard board(20, 20);
    // The range is clipped to the board, which makes all 400 cells touch points, yet the table
    // keeps 256 of them.
    board.SetGridTypeRange({-5, -5}, {50, 50}, CutBoard::CellType::TouchPoint);
    board.Init();
    EXPECT_EQ(board.Points().size(), 256u);

    for (int line = 0; line <= CutBoard::kRecords; ++line) {
        const Point2D from = {line % 4 * 3, line / 4};
        EXPECT_EQ(board.AddLine({from, from + Point2D{1, 0}}, kTextRed).overBudget,
                  line == CutBoard::kRecords);
    }
}

TEST(CutBoard, ATapErasesTheFirstSinglyCoveredLineInReach) {
    constexpr CutLine kAcross = {{0, 10}, {40, 10}};
    constexpr CutLine kDown = {{20, 0}, {20, 40}};
    CutBoard board = Pegboard({kAcross, kDown});
    // Both lines are 6 cells away, just out of reach.
    EXPECT_EQ(board.EraseNear({26, 16}, 5).changedRecords, 0);
    // Closeness doesn't decide. The tap lies on the line across and 3 cells from the one going
    // down, yet the latter is erased.
    board.EraseNear({23, 10}, 5);
    EXPECT_TRUE(ColorOf(board, kAcross));
    EXPECT_FALSE(ColorOf(board, kDown));
}

struct CutPuzzle : testing::Test {
    size_t LineCount() {
        game.Frames(1);
        // Each line is drawn with a sprite at both ends, hence the halving.
        return game.Sprites("/ani/line_point.png").size() / 2;
    }
    bool JudgeIsOff() {
        TapCommand(game, Command::Judge);
        // Long enough for a judgement, if one had started, to end the puzzle.
        game.Frames(60);
        return game.Running();
    }

    Harness game;
};

TEST_F(CutPuzzle, ABudgetRefusesALineUntilATapFreesIt) {
    StartPuzzle(game, 3);
    game.TakeSounds();
    Cut(game, {{140, 260}, {620, 260}});
    EXPECT_THAT(game.TakeSounds(), ElementsAre("SE_200", "SE_201"));
    // The first line used up the budget, so this stroke draws nothing and brings up the sign that
    // no lines are left.
    Cut(game, {{540, 100}, {300, 420}});
    EXPECT_EQ(LineCount(), 1u);
    EXPECT_EQ(game.Sprites("/ani/nomorelines.png").size(), 1u);
    game.Screenshot("cut_no_more");

    game.Press({400, 265});  // too long for a tap
    game.Frames(20);
    game.Release();
    EXPECT_EQ(LineCount(), 1u);
    EXPECT_THAT(game.Sprites("/ani/nomorelines.png"), IsEmpty());
    // The tap is 5 units below the line and still reaches it. Erasing it makes room in the budget
    // for the next line.
    game.Tap({400, 265});
    EXPECT_EQ(LineCount(), 0u);

    Cut(game, {{460, 100}, {460, 420}});
    EXPECT_FALSE(Judge(game));
}

TEST_F(CutPuzzle, StrokesThatTheTypeForbidsDrawNothing) {
    StartPuzzle(game, 8);
    // Points here are 140 apart. The strokes are a diagonal, a line across two gaps and one that
    // ends well short of the next point; a single gap straight across is drawn further down.
    Cut(game, {{170, 120}, {310, 260}});
    Cut(game, {{170, 120}, {450, 120}});
    Cut(game, {{170, 120}, {250, 120}});
    EXPECT_EQ(LineCount(), 0u);
    EXPECT_TRUE(JudgeIsOff());

    game.TakeSounds();
    Cut(game, {{170, 120}, {310, 120}});
    EXPECT_EQ(LineCount(), 1u);
    EXPECT_THAT(game.TakeSounds(), ElementsAre("SE_200"));
    TapCommand(game, Command::Retry);
    EXPECT_EQ(LineCount(), 0u);
    EXPECT_TRUE(JudgeIsOff());
}

TEST_F(CutPuzzle, LinesTakeTheChosenColorAndForksAreMarked) {
    StartPuzzle(game, 65);
    Cut(game, {{310, 160}, {170, 90}});
    game.Tap({648, 271});
    EXPECT_THAT(game.TakeSounds(), testing::Contains("SE_227"));
    Cut(game, {{310, 160}, {310, 230}});
    EXPECT_EQ(LineCount(), 2u);
    // This point lies on the vertical line, which was drawn after the color was chosen.
    EXPECT_EQ(game.Draw().At(game.ToPixel({312, 195})), (Rgba{0, 255, 0, 255}));
    EXPECT_THAT(game.Sprites("/ani/cut_out.png"), IsEmpty());

    // Two lines meeting at a point are no fork; this third one from the same point makes it one.
    Cut(game, {{310, 160}, {450, 230}});
    EXPECT_EQ(game.Sprites("/ani/cut_out.png").size(), 1u);
    game.Press({243, 443});
    game.Move({378, 376});
    game.Frames(2);
    game.Screenshot("cut_colors");
}

TEST_F(CutPuzzle, TracingALineAgainUncoversIt) {
    StartPuzzle(game, 79);
    Cut(game, {{260, 100}, {340, 100}});  // along the hedge
    // The stroke goes to the next point and back, so its second half erases the first and there is
    // nothing to judge.
    Cut(game, {{260, 180}, {340, 180}, {260, 180}});
    EXPECT_THAT(game.TakeSounds(), testing::Contains("SE_190"));
    EXPECT_TRUE(JudgeIsOff());

    game.Press({183, 183});
    game.Move({263, 183});
    // The stroke has passed one point and is on its way to the next. The finished part stays after
    // the release, which is enough for judging but not the right answer.
    game.Move({313, 190});
    game.Screenshot("cut_tracing");
    game.Release();
    EXPECT_FALSE(Judge(game));
}

TEST_F(CutPuzzle, TheTutorialHasThreePages) {
    StartPuzzle(game, 70);
    TapCommand(game, Command::Tutorial);
    for (int page = 0; page < 3; ++page) {
        game.Frames(40);
        EXPECT_EQ(game.Background(), Format("/bg/puzzlet17_%i.png", page).view());
        game.Screenshot(Format("cut_tutorial_%i", page));
        // A tap turns the page, and on the last one it closes the tutorial, so the puzzle's own
        // background returns.
        game.Tap({384, 300});
    }
    game.Frames(30);
    EXPECT_EQ(game.Background(), "/bg/q70_bg.png");
}

TEST_F(CutPuzzle, WithoutASoundSizeTheBoardIsEmpty) {
    // One size is negative and the other far too large, so neither makes a board. Touch points
    // before and after them, strokes and Retry must all cope with that.
    StartPuzzle(game, 70, R"(CreateQuestion "Cut Puzzle"
        AddTouchPoint 140 80
        SetGridSize -5 500
        SetGridSize 2000000000 2000000000
        SetType 1
        AddTouchPoint 260 80)");
    Cut(game, {{140, 80}, {260, 80}});
    TapCommand(game, Command::Retry);
    EXPECT_TRUE(JudgeIsOff());
}

TEST_F(CutPuzzle, TheBlockSizeScalesTheBoard) {
    // The block size of 0 is ignored and 4 stays in force. The two points are 180 cells apart and
    // the stroke that joins them is 360 long, so a cell measures two units on the screen.
    StartPuzzle(game, 70, R"(CreateQuestion "Cut Puzzle"
        SetGridSize 200 150
        SetGridPosition 140 96
        SetBlockSize 4
        SetBlockSize 0
        SetType 1
        AddTouchPoint 0 60
        AddTouchPoint 180 60
        AddCheckLine 0 60 180 60)");
    Cut(game, {{145, 205}, {505, 205}});
    EXPECT_TRUE(Judge(game));
}

}  // namespace
