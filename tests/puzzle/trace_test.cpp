/*
 * Checks the puzzle in which a line is drawn around something. The first test draws lines into a
 * bare object's grid, floods it from a point and asks Check which points were reached. The others
 * draw with the pen in puzzle 96 and follow when the judge button accepts a line. Submits reads
 * that from the screen beginning to darken.
 */
#include "src/puzzle/trace/trace.h"

#include "src/core.h"
#include "tests/solutions/boards.h"

namespace {

struct Trace : testing::Test {
    // Taps the judge button, and answers whether the board begins to fade.
    bool Submits() {
        TapCommand(game, Command::Judge);
        game.Frames(3);
        return draw.Brightness(kMainScreen) < 0;
    }

    Harness game;
};

TEST_F(Trace, OnlyWhatTheFloodOrTheLineReachesIsEnclosed) {
    using Line = std::vector<Point2D>;
    const Line kDiamond = {{300, 100}, {451, 251}, {300, 402}, {149, 251}, {300, 100}};
    // Starts ten pixels along the first side, which leaves a gap at the top through which the
    // flood escapes to kOutside.
    const Line kOpen = {{310, 110}, {451, 251}, {300, 402}, {149, 251}, {300, 100}};
    const Line kAcross = {{60, 300}, {720, 300}};
    constexpr Point2D kInside = {300, 260};
    constexpr Point2D kAlsoInside = {360, 260};
    constexpr Point2D kOutside = {600, 400};
    // Counts as on the line although it is 11 pixels below the line's own y.
    constexpr Point2D kOnAcross = {300, 311};
    constexpr Point2D kOffGrid = {INT_MIN, INT_MAX};
    const struct {
        const char* name;
        const Line& line;
        // Right means that the flood or the line reaches `in` and neither reaches `out`. A point
        // off the grid is never reached: that fails an in point and satisfies an out point.
        Point2D fill, in, out;
        bool right;
    } cases[] = {
        {"closed", kDiamond, kInside, kAlsoInside, kOutside, true},
        {"with a gap", kOpen, kInside, kAlsoInside, kOutside, false},
        {"an out point inside", kDiamond, kInside, kInside, kAlsoInside, false},
        {"an in point outside", kDiamond, kInside, kOutside, kOffGrid, false},
        {"from edge to edge", kAcross, kInside, kAlsoInside, kOutside, true},
        {"an out point on the line", kAcross, kInside, kInside, kOnAcross, false},
        {"the fill on the line floods nothing", kAcross, kOnAcross, kInside, kOffGrid, false},
        {"but the line counts", kAcross, kOnAcross, kOnAcross, kOutside, true},
        {"the fill off the grid", kDiamond, kOffGrid, kOutside, kInside, false},
        {"an in point off the grid", kDiamond, kInside, kOffGrid, kOutside, false},
        {"an out point off the grid", kDiamond, kInside, kInside, kOffGrid, true},
    };
    for (const auto& drawing : cases) {
        oTraceObject trace;
        trace.AddInPoint(drawing.in);
        trace.AddOutPoint(drawing.out);
        // Five corners make four legs, the last of which closes the diamond.
        for (size_t leg = 1; leg < drawing.line.size(); ++leg) {
            draw.FontLine(drawing.line[leg - 1], drawing.line[leg], &trace.Grid(), true);
        }
        // The line has to be in the grid by now, as it is what holds the flood back.
        trace.FillBuffer(drawing.fill);
        EXPECT_EQ(trace.Check(), drawing.right) << drawing.name;
    }
}

TEST_F(Trace, ANewLineReplacesTheOldOne) {
    StartPuzzle(game, 96);
    game.Stroke(CrabLoop());
    game.Screenshot("trace_loop");
    // This short stroke encloses nothing. Were the loop kept beside it, the answer would be right.
    game.Press({300, 60});
    game.Move({400, 70});
    game.Screenshot("trace_drawing");
    game.Release();
    EXPECT_FALSE(Judge(game));
}

TEST_F(Trace, TheJudgeButtonNeedsAFreshLine) {
    StartPuzzle(game, 96);
    EXPECT_FALSE(Submits());
    game.Stroke(CrabLoop());
    // A mere tap is enough to do away with the loop.
    game.Tap({300, 300});
    EXPECT_FALSE(Submits());

    for (const Command command :
         {Command::Retry, Command::Hint, Command::Memo, Command::Later, Command::Tutorial}) {
        // Drawn anew each time, so that it is the command that disables the button and not a
        // missing line.
        game.Stroke(CrabLoop());
        TapCommand(game, command);
        game.Frames(30);
        EXPECT_EQ(game.Background() == "/bg/puzzlet11_0.png", command == Command::Tutorial);
        // Retry opens nothing that would have to be closed.
        if (command != Command::Retry) game.Key(KEY_B);
        game.Frames(30);
        EXPECT_FALSE(Submits()) << static_cast<int>(command);
    }
    game.Stroke(CrabLoop());
    EXPECT_TRUE(Submits());
    EXPECT_TRUE(FinishPuzzle(game));
}

}  // namespace
