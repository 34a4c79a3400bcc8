/*
 * Runs the game function on its own thread through the harness and checks what one render call
 * does to it: how many ticks pass, which keys it reads and what touch sample it gets. The helpers
 * of FrameTest each wrap a render call and read the result back through the platform's own
 * functions. The last test needs no harness and pins down how the fixed-point functions round.
 */
#include <limits>
#include <thread>

#include "platform/display/view.h"
#include "platform/fixed_point.h"
#include "platform/game_thread.h"
#include "tests/platform/platform_test.h"

namespace {

using testing::ElementsAre;

class FrameTest : public PlatformTest {
protected:
    // The game frames that one render call runs.
    uint64_t Render(int frames, int keys = 0) {
        // The tick counter is read on both sides of the call, so frames from earlier calls don't
        // count.
        const uint64_t before = OS_GetTick();
        game_.Render(frames, {.keys = keys});
        return OS_GetTick() - before;
    }

    TPData Touch(int count, PointF first, PointF second = {}) {
        // Both fingers are passed whatever the count says, so a test can show that those beyond
        // the count are ignored.
        game_.Render(1, {.touchCount = count, .fingers = {first, second}});
        TPData touch;
        EXPECT_EQ(TP_RequestRawSampling(&touch), 0);
        return touch;
    }
};

TEST_F(FrameTest, TheGameRunsOnItsOwnThreadOneFrameAtATime) {
    std::thread::id gameThread;
    std::vector<int> keys;
    // The first read happens before any Render and gives 0. Render(0, KEY_B) runs no frame, so B
    // is never read, and Render(2, ...) gives two reads of A without the 0x10000 bit. The vector
    // has no lock: the test relies on the game thread waiting in OS_WaitVBlankIntr between calls.
    game_.Start([&] {
        gameThread = std::this_thread::get_id();
        for (int frame = 0; frame < 4; ++frame) {
            keys.push_back(PAD_Read());
            OS_WaitVBlankIntr();
        }
    });
    EXPECT_NE(gameThread, std::this_thread::get_id());
    Render(0, KEY_B);
    Render(2, 0x10000 | KEY_A);
    EXPECT_THAT(keys, ElementsAre(0, KEY_A, KEY_A));
    game_.Finish();
}

TEST_F(FrameTest, FastModeTogglesAtEachPressAndTriplesFromTheNextCall) {
    // The rows share one game, so their order matters. A call runs 0 to 6 frames: -1 gives 0 and 9
    // gives 6. A press takes effect one call later, so {2, KEY_FAST} still runs 2, the held key
    // then gives 3, and INT_MAX gives 6 * 3 = 18.
    const struct {
        int frames, keys;
        uint64_t run;
    } calls[] = {
        {-1, 0, 0},
        {9, 0, 6},
        {0, KEY_FAST, 0},
        {1, 0, 1},  // no game frame saw that
                    // press
        {2, KEY_FAST, 2},
        {1, KEY_FAST, 3},
        {INT_MAX, KEY_FAST, 18},
        {1, 0, 3},
        {1, KEY_FAST, 3},
        {1, KEY_FAST, 1},
    };
    for (const auto& call : calls) EXPECT_EQ(Render(call.frames, call.keys), call.run) << &call - calls;
}

TEST_F(FrameTest, TouchesAreConvertedAndTheirRawPointsOutliveThem) {
    GX_SetViewSize(kMainScreen, {320, 568, 384, 568, 320, 568});
    // Three fingers still count as a double touch. The first point is halved without its fraction,
    // to 50 and 100, and x then moves by 32 under this view size.
    const TPData two = Touch(3, {100.9f, 200.9f}, {-7.9f, 8});
    EXPECT_TRUE(two.touch && two.multi);
    EXPECT_EQ((Point2D{two.x, two.y}), (Point2D{32 + 50, 100}));

    const TPData one = Touch(1, {10, 20}, {1, 1});
    EXPECT_TRUE(one.touch && !one.multi);

    // With no finger down the raw points stay: the first is from the single touch, the second
    // still from the double one, because {1, 1} lay beyond its count.
    const TPData none = Touch(0, {5, 5});
    EXPECT_FALSE(none.touch || none.multi || none.x || none.y);
    EXPECT_THAT(none.raw, ElementsAre(Point2D{10, 20}, Point2D{-7, 8}));

    using Float = std::numeric_limits<float>;
    const TPData wild = Touch(1, {Float::quiet_NaN(), Float::infinity()});
    EXPECT_EQ(wild.raw[0].x, 0);
    EXPECT_GT(wild.y, 568);
}

TEST(FixedPointTest, TruncatesQuotientsAndRootsButRoundsSines) {
    EXPECT_EQ(FX_Div(5, 0), 5);
    EXPECT_EQ(FX_Div(-2, 3), -2730);
    // The scaled quotient is 2^43, which doesn't fit in 32 bits and whose low 32 bits are all
    // zero.
    EXPECT_EQ(FX_Div(INT_MIN, -1), 0);
    EXPECT_EQ(FX_Sqrt(2 * kFixedOne), 5792);
    EXPECT_EQ(FX_Sqrt(INT_MAX), 2965820);
    EXPECT_EQ(FX_Sqrt(-1), 0);
    EXPECT_EQ(FX_SinIdx(kQuarterTurn), kFixedOne);
    EXPECT_EQ(FX_CosIdx(2 * kQuarterTurn), -kFixedOne);
    // The sine of so small an angle is a fraction of a unit; truncating would give 0, rounding
    // gives -1.
    EXPECT_EQ(FX_SinIdx(-2), -1);
}

}  // namespace
