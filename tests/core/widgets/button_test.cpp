/*
 * Plays touch and key input against three kinds of button and checks clicks, sounds and drawn
 * cells frame by frame. A loop set up first runs the button once per frame, and the game's Tap,
 * Press, Move and Release then feed it. Timing is the main subject: how long a press outlives the
 * finger leaving, and how late a click is reported. A click is taken by asking for it.
 */
#include "src/widgets/button_new.h"
#include "src/widgets/swing_button.h"
#include "tests/core/core_test.h"

namespace {

constexpr Point2D kPlace = {200, 200};
constexpr Point2D kInside = {220, 210};
constexpr Point2D kOutside = {400, 400};

class ButtonTest : public CoreTest {
protected:
    ButtonTest() { WriteSheet("b", StillSheet({"off", "on"})); }

    // The loop keeps a reference, so the button must outlive the frames that are run. Clicks are
    // added up per frame, which would expose one reported twice.
    void Watch(oButtonObject& button) {
        Loop([&] {
            button.Process();
            clicks += button.Clicked();
        });
    }

    int clicks = 0;
};

TEST_F(ButtonTest, ClicksWhenLiftedOnItOrJustAfter) {
    oButtonObject button({.at = kPlace, .sheet = "b.spr", .clickSound = kSoundClick});
    Watch(button);
    game.Tap(kOutside);
    EXPECT_EQ(clicks, 0) << "not even in the clock's first frames";
    game.Tap(kInside);
    game.Frames(5);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(game.TakeSounds(), ElementsAre("SE_003"));

    // Lifting up to three frames after leaving the button still clicks; the fourth frame is too
    // late.
    for (const auto& [framesOutside, expected] : {std::pair{3, 1}, {4, 0}}) {
        clicks = 0;
        game.Press(kInside);
        for (int i = 0; i < framesOutside; ++i) game.Move(kOutside);
        game.Release();
        EXPECT_EQ(clicks, expected) << framesOutside;
    }
    // Three ways to get no click: a press that began outside, a press dropped by ResetCheck, and a
    // disabled button. The count is still 0 from the last round above.
    game.Drag(kOutside, kInside);
    game.Press(kInside);
    button.ResetCheck();
    game.Release();
    button.disabled = true;
    game.Tap(kInside);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ShowsItsPressedLookOnlyWhileHeld) {
    oButtonObject button({.at = kPlace, .sheet = "b.spr", .pressed = "on", .pressedOffset = {1, 2}});
    Watch(button);
    EXPECT_THAT(Queued(), IsEmpty());
    game.Press(kInside);
    ASSERT_THAT(QueuedCells(), ElementsAre(2));
    // The pressed cell is moved by its offset: 200 + 1 and 200 + 2.
    EXPECT_EQ(Whole(Queued()[0].area), (Rect{201, 202, 40, 20}));
    button.SetAlwaysDraw(true);
    game.Move(kOutside);
    EXPECT_THAT(QueuedCells(), ElementsAre(1));
    // The look changes as soon as the finger leaves, but Pressed() follows one frame later.
    EXPECT_TRUE(button.Pressed());
    game.Frames(1);
    EXPECT_FALSE(button.Pressed());
}

TEST_F(ButtonTest, AToggleShowsWhileItIsOn) {
    oButtonObject button({.at = kPlace, .sheet = "b.spr"});
    button.toggle = true;
    Watch(button);
    // The first tap switches it on and the second off; while off, nothing is drawn.
    for (const size_t drawn : {1, 0}) {
        game.Tap(kInside);
        game.Frames(1);
        EXPECT_EQ(Queued().size(), drawn);
    }
}

TEST_F(ButtonTest, OnlyOneButtonSeesTheBackKey) {
    oButtonObject button;
    button.backKey = true;
    // The copy has the back key set as well. Whichever is asked first uses up the key press, so
    // the sum stays 1.
    Loop([&, other = button]() mutable { clicks += button.Clicked() + other.Clicked(); });
    game.Key(KEY_B);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TheThreeStateButtonClicksSixFramesLate) {
    oButtonNewObject button(kPlace, "b.spr", kSoundCancel);
    Loop([&] { button.Process(true); });
    game.Press(kInside);
    EXPECT_THAT(QueuedCells(), ElementsAre(2));
    game.Release();
    // The sound comes with the release, ahead of the click itself.
    EXPECT_THAT(game.TakeSounds(), ElementsAre("SE_004"));
    for (int frame = 1; frame < 9; ++frame) {
        game.Frames(1);
        // The click is there in the sixth frame alone, so a caller has to ask in every frame.
        EXPECT_EQ(button.Clicked(), frame == 6) << frame;
    }

    game.Tap(kInside);
    game.Frames(7);
    EXPECT_FALSE(button.Clicked()) << "a click that nobody takes lapses";
    game.Drag(kInside, kOutside);
    game.Frames(6);
    EXPECT_FALSE(button.Clicked());
}

TEST_F(ButtonTest, AHotSpotJumpsAndStays) {
    oSwingButtonObject spot;
    spot.Setup({200, 200, 40, 20}, "b.spr", "on");
    spot.Draw();
    EXPECT_THAT(Queued(), IsEmpty());
    // Draw also advances the movement, so the loop ends by itself after 32 draws, back at the
    // starting place.
    for (spot.StartSwing(); spot.Moving();) spot.Draw();
    const auto drawn = Queued();
    ASSERT_THAT(drawn, SizeIs(32));
    EXPECT_EQ(drawn[15].area.y, 200 - 74);
    EXPECT_EQ(Whole(drawn.back().area), (Rect{200, 200, 40, 20}));

    G3X_Reset();
    spot.StartUpper(40);
    for (int frame = 0; frame < 50; ++frame) spot.Draw();
    ASSERT_THAT(Queued(), SizeIs(40));
    // The raised form starts 10 to the left and 30 above the spot, and draws nothing once its 40
    // frames are over.
    EXPECT_EQ(Whole(Queued()[0].area).Origin(), (Point2D{190, 170}));
}

TEST_F(ButtonTest, AFinishedHotSpotIsUnseenButStillWorks) {
    oSwingButtonObject spot;
    // The last argument ties the spot to event 9, whose finished state hides it.
    spot.Setup({200, 200, 40, 20}, "b.spr", "on", 9);
    systemData->SetEventFinished(9);
    Loop([&] { spot.Process(); });
    spot.StartUpper(40);
    game.Tap(kInside);
    EXPECT_THAT(Queued(), IsEmpty());
    EXPECT_TRUE(spot.Clicked());
    // Asking took the click, so a second question in the same frame gets none.
    EXPECT_FALSE(spot.Clicked());
    game.Frames(40);
    EXPECT_FALSE(spot.Moving());
}

}  // namespace
