// Toggles, markers and circling.
#include "src/core.h"
#include "tests/solutions/puzzle_play.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct ButtonPuzzles : testing::Test {
    std::vector<Rect> Sprites(std::string_view texture) {
        // A tap shows up in the sprites once another frame has been drawn.
        game.Frames(1);
        return game.Sprites(texture);
    }
    void ExpectJudgeDisabled() {
        TapCommand(game, Command::Judge);
        // A judgement that went through would end the puzzle within these frames.
        game.Frames(40);
        ASSERT_TRUE(game.Running());
    }
    void Circle(Rect box) {
        // The path returns to its first corner to close the stroke. A box without width or height
        // repeats one point five times and so acts as a tap.
        const Point2D at = box.Origin();
        const Point2D path[] = {at, at + Point2D{box.w, 0}, at + Point2D{box.w, box.h},
                                at + Point2D{0, box.h}, at};
        game.Stroke(path);
    }

    Harness game;
};

TEST_F(ButtonPuzzles, TheGearTurnsWithoutAnswering) {
    StartPuzzle(game, 23);
    game.TakeSounds();
    for (int push = 0; push < 5; ++push) game.Tap({221, 186});
    game.Frames(40);
    EXPECT_TRUE(game.Running());
    EXPECT_EQ(game.TakeSounds(), std::vector<std::string>(5, "SE_017"));
}

TEST_F(ButtonPuzzles, EveryToggleMustBeAsExpected) {
    // A toggle that the sample solution leaves alone. Left on, it spoils an otherwise right
    // answer; pressed twice, it is off again and does no harm.
    constexpr Point2D kSpare = {214, 175};
    StartPuzzle(game, 4);
    game.Tap(kSpare);
    game.Frames(2);
    SampleSolutions().at(4)(game);
    EXPECT_FALSE(FinishPuzzle(game));

    StartPuzzle(game, 4);
    game.TakeSounds();
    game.Tap(kSpare);
    EXPECT_THAT(Sprites("/ani/q4_chosen.png"), SizeIs(1));
    game.Tap(kSpare);
    EXPECT_THAT(Sprites("/ani/q4_chosen.png"), IsEmpty());
    // The first sound is for switching on, the second for switching off.
    EXPECT_THAT(game.TakeSounds(), ElementsAre("SE_205", "SE_206"));
    SampleSolutions().at(4)(game);
    EXPECT_TRUE(FinishPuzzle(game));
}

TEST_F(ButtonPuzzles, EveryTargetNeedsAMarkerOfItsOwn) {
    constexpr Point2D kTop = {412, 100};
    constexpr Point2D kBottom = {356, 380};
    constexpr Point2D kAstray = {200, 200};
    struct Case {
        std::vector<Point2D> taps;
        bool right;
    };
    // There are two markers, and a third tap moves the older one. A stray first tap is therefore
    // made good by two right ones, while a stray third tap takes the marker from kTop. In the last
    // row the extra taps miss the picture and move nothing. A marker counts up to 26 units to the
    // right of kTop, at 438 but not at 439.
    const Case cases[] = {
        {{kBottom, {438, 100}}, true},
        {{kBottom, {439, 100}}, false},
        {{kTop, kTop}, false},
        {{kAstray, kBottom, kTop}, true},
        {{kTop, kBottom, kAstray}, false},
        {{kTop, kBottom, {150, 200}, {300, 60}}, true},
    };
    for (const Case& c : cases) {
        StartPuzzle(game, 107);
        for (const Point2D tap : c.taps) game.Tap(tap);
        EXPECT_EQ(Judge(game), c.right) << &c - cases;
    }
}

TEST_F(ButtonPuzzles, OnlyATouchOnThePicturePlacesAMarker) {
    StartPuzzle(game, 107);
    game.Tap({200, 200});
    ExpectJudgeDisabled();
    game.Key(KEY_B);
    // This tap closes the window and must not place a second marker.
    game.Tap({240, 410});  // no, not later
    game.Frames(2);
    EXPECT_THAT(Sprites("/ani/q107_stake.png"), SizeIs(1));

    // With this second marker the puzzle could be judged, so the disabled button below shows that
    // Retry took both away.
    game.Tap({300, 200});
    TapCommand(game, Command::Retry);
    EXPECT_THAT(Sprites("/ani/q107_stake.png"), IsEmpty());
    ExpectJudgeDisabled();
}

TEST_F(ButtonPuzzles, WithoutTargetsNothingIsPlaced) {
    // The script sets no target, so there is no marker to place and a tap makes no sound either.
    StartPuzzle(game, 107, "CreateQuestion \"Place Target\"");
    game.TakeSounds();
    game.Tap({200, 200});
    ExpectJudgeDisabled();
    EXPECT_THAT(game.TakeSounds(), IsEmpty());
}

TEST_F(ButtonPuzzles, AStrokeMustHoldExactlyOneItem) {
    struct Case {
        const char* name;
        Rect box;
        size_t marks, complaints;
    };
    StartPuzzle(game, 39);
    // All the strokes share one puzzle, so each also shows that the mark or complaint of the one
    // before is gone. The item at the edge is inside a box that starts at x 204 but not at 205. A
    // stroke of 17 units is too small and brings a complaint, while a plain tap is ignored.
    for (const Case& c : {Case{"two", {140, 110, 320, 130}, 0, 1},
                          {"on_edge", {204, 170, 60, 60}, 1, 0},
                          {"none", {205, 170, 60, 60}, 0, 1},
                          {"tiny", {196, 162, 17, 17}, 0, 1},
                          {"tap", {204, 170, 0, 0}, 0, 0}}) {
        SCOPED_TRACE(c.name);
        Circle(c.box);
        EXPECT_THAT(Sprites("/ani/point_trace.png"), SizeIs(c.marks));
        EXPECT_THAT(Sprites("/ani/retry_trace.png"), SizeIs(c.complaints));
        game.Screenshot(Format("circle_%s", c.name));
        if (c.marks == 0) ExpectJudgeDisabled();
    }
    // Exactly one item is inside, so judging is allowed, but it is the wrong item.
    Circle({140, 110, 130, 130});
    EXPECT_FALSE(Judge(game));
}

TEST_F(ButtonPuzzles, TheJudgeButtonChangesOnlyWhenAStrokeEnds) {
    // The button's height follows the screen but is capped: if GetUnderScreen gave 700, y would be
    // 598 - 36 = 562.
    const Point2D judge = {580, std::min(GetUnderScreen(kMainScreen), 598) - 36};
    const auto look = [&] { return game.Draw().At(game.ToPixel(judge)); };
    StartPuzzle(game, 39);
    const Rgba disabled = look();
    Circle({140, 110, 130, 130});
    game.Frames(1);
    const Rgba enabled = look();
    ASSERT_NE(enabled, disabled);

    // A stroke around nothing.
    game.Press({500, 300});
    game.Move({600, 300});
    game.Move({600, 400});
    // The earlier circle still counts while the new stroke is being drawn. The release finds no
    // item inside and takes it back.
    EXPECT_EQ(look(), enabled);
    game.Release();
    game.Frames(1);
    EXPECT_EQ(look(), disabled);
}

TEST_F(ButtonPuzzles, OtherCommandsWipeTheStroke) {
    StartPuzzle(game, 39);
    for (const Command command : {Command::Retry, Command::Hint, Command::Later, Command::Tutorial}) {
        Circle({500, 300, 130, 130});
        TapCommand(game, command);
        game.Frames(30);
        game.Screenshot("circle_tutorial");
        // Retry opens no window, and a B press after it would itself open the question about
        // leaving.
        if (command != Command::Retry) game.Key(KEY_B);
        game.Frames(30);
        EXPECT_EQ(game.Text(), "");
        ExpectJudgeDisabled();
    }
}

}  // namespace
