/*
 * Feeds held keys, single presses and touches to the loop that Loop() starts, and checks what
 * input and pen answer after the frames run so far.
 */
#include "tests/core/core_test.h"

namespace {

using InputTest = CoreTest;

TEST_F(InputTest, AHeldKeyRepeats) {
    Loop();
    game.HoldKeys(KEY_A);
    std::vector<int> fired;
    // The repeat fires with the press, again 12 frames later and then on every second frame: 0,
    // 12, 14, 16.
    for (int frame = 0; frame < 18; ++frame) {
        game.Frames(1);
        EXPECT_EQ(input.PressA(), frame == 0);
        if (input.RepeatKeys() == KEY_A) fired.push_back(frame);
    }
    EXPECT_THAT(fired, ElementsAre(0, 12, 14, 16));
}

TEST_F(InputTest, ABackPressThatNobodyTakesEarnsAToast) {
    game.WriteFile("/stext/sys_217.txt", "Not here.");
    bool listening = true;
    Loop([&] {
        if (listening) input.PressB();
    });
    game.Key(KEY_B);
    EXPECT_THAT(game.Activity().Toasts(), IsEmpty());
    // PressB() took the first press. With nobody asking any more, the same key brings the toast.
    listening = false;
    game.Key(KEY_B);
    game.Frames(3);
    EXPECT_THAT(game.Activity().Toasts(), ElementsAre("Not here."));
}

TEST_F(InputTest, ThePenFollowsATouch) {
    constexpr Rect kAroundStart = {290, 190, 10, 10};
    Loop();
    game.Press({300, 200});
    EXPECT_TRUE(pen.Pressed() && pen.Valid() && pen.InAreaLast(kAroundStart));

    game.Move({320, 180});
    EXPECT_FALSE(pen.Pressed() || pen.InAreaNow(kAroundStart));
    EXPECT_TRUE(pen.InArea(kAroundStart) && pen.InAreaLast(kAroundStart));
    const auto [up, left, down, right] = pen.MovementFlags();
    EXPECT_TRUE(up && right && !left && !down);
    EXPECT_EQ(pen.GetLocation(), (Point2D{320, 180}));
    // No frame has run since the same check above gave true. The reads in between moved the last
    // position on to 320, 180, so their order matters.
    EXPECT_FALSE(pen.InAreaLast(kAroundStart));
    {
        const ScopedLayer layer(LAYER_SYSTEM);
        EXPECT_FALSE(pen.InArea(kAroundStart));
    }

    game.Release();
    // InArea() goes by where the touch began, and that start outlives the release by one frame.
    EXPECT_TRUE(pen.Released() && !pen.Valid() && pen.InArea(kAroundStart));
    EXPECT_EQ(pen.Last(), (Point2D{320, 180}));
    game.Frames(1);
    EXPECT_FALSE(pen.Released());
    EXPECT_EQ(pen.Start(), kNoPosition);
}

}  // namespace
