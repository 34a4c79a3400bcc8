/*
 * Checks the timing, drawing and background handling of the engine through what it leaves in the
 * draw queue and the screen state. Frame tests start a routine in the harness and advance it frame
 * by frame, shape tests draw and read back the queued primitives, and background tests drive
 * bgManager directly.
 */
#include <climits>

#include "platform/bridges/ui.h"
#include "platform/display/screen_state.h"
#include "src/graphics/coverage_grid.h"
#include "src/graphics/touch_effect.h"
#include "tests/core/core_test.h"

namespace {

using FrameTest = CoreTest;
using ShapeTest = CoreTest;
using BackgroundTest = CoreTest;

TEST_F(FrameTest, FadesTakeTheirFrames) {
    // `frames` is what game.Run answers and `ticks` how far FrameClock moves, which can differ:
    // FadeInOnly(0, 2) takes 32 frames in 16 ticks, FadeOut(2) takes 9 frames in 18. The INT_MAX
    // row starts at -5 and must land on -16 in one frame, without overflowing. Rows for a single
    // screen expect the other to keep its starting brightness.
    const struct {
        void (*fade)();
        int from, frames, ticks, main, sub;
    } fades[] = {
        {[] { draw.FadeIn(); }, -16, 16, 32, 0, 0},
        {[] { draw.FadeInOnly(); }, 0, 1, 1, 0, 0},
        {[] { draw.FadeInOnly(0, 2); }, -16, 32, 16, 0, 0},
        {[] { draw.FadeInOnlyMain(); }, -16, 17, 17, 0, -16},
        {[] { draw.FadeInOnlySub(); }, -16, 16, 32, -16, 0},
        {[] { draw.FadeInOnlySubSlow(); }, -16, 68, 68, -16, 0},
        {[] { draw.FadeOut(2); }, 0, 9, 18, -16, -16},
        {[] { draw.FadeOutOnly(-3); }, 16, 17, 17, -16, -16},
        {[] { draw.FadeOutOnly(INT_MAX); }, -5, 1, 1, -16, -16},
        {[] { draw.FadeOutOnlyMain(); }, 0, 17, 17, -16, 0},
        {[] { draw.FadeOutOnlySub(); }, 0, 17, 17, 0, -16},
    };
    for (const auto& row : fades) {
        SCOPED_TRACE(&row - fades);
        draw.SetBrightness(row.from);
        draw.SetSubBrightness(row.from);
        FrameClock = 0;
        EXPECT_EQ(game.Run(row.fade), row.frames);
        EXPECT_EQ(FrameClock, row.ticks);
        EXPECT_EQ(GX_SetMasterBrightness(), row.main);
        EXPECT_EQ(GXS_SetMasterBrightness(), row.sub);
    }
}

TEST_F(FrameTest, AFadeOutKeepsThePictureUntilItEnds) {
    draw.DrawBox2({0, 0, 9, 9}, kWhite);
    game.Start([] { draw.FadeOutOnlyMain(); });
    // The fade takes 17 frames, as the table above has it, so after 16 it is one short of its end
    // and the box must still be queued.
    game.Frames(16);
    EXPECT_THAT(Queued<BoxPrimitive>(), SizeIs(1));
    game.Finish();
    EXPECT_THAT(Queued<BoxPrimitive>(), IsEmpty());
}

TEST_F(FrameTest, WaitsEndWithTheRelease) {
    EXPECT_EQ(game.Run([] { video.WaitVSyncOrPenTouch(20); }), 20);
    // The plus turns each lambda into a plain function pointer, which gives the list one element
    // type.
    for (void (*wait)() : {+[] { video.WaitVSyncOrPenTouch(20); }, +[] { video.WaitPenTouch(); },
                           +[] { video.WaitInput(); }}) {
        game.Start(wait);
        game.Press({300, 300});
        EXPECT_TRUE(game.Running());
        game.Release();
        EXPECT_FALSE(game.Running());
    }
}

TEST_F(FrameTest, EachTouchStartsOneRippleOf31Frames) {
    WriteSheet("touch_effect", StillSheet({"touch_effect_00", "touch_effect_01"}));
    touchEffect = std::make_unique<TouchEffect>();
    const auto widths = [] {
        // Queued reads the current layer, and the ripples are queued on the touch layer.
        const ScopedLayer layer(LAYER_TOUCH);
        std::vector<int> found;
        for (const auto& ring : Queued()) found.push_back(ToInt(ring.area.w));
        return found;
    };
    Loop();
    game.Press({300, 300});
    EXPECT_THAT(widths(), ElementsAre(20, 20));
    game.Frames(15);
    EXPECT_THAT(widths(), ElementsAre(30, 30));
    game.Frames(15);
    EXPECT_THAT(widths(), ElementsAre(20, 40));
    game.Frames(1);
    EXPECT_THAT(widths(), IsEmpty());

    // Each ripple is two cells, so nine would make 18; the 16 found mean that eight show at once.
    for (int touch = 0; touch < 9; ++touch) {
        game.Release();
        game.Press({300, 300});
    }
    EXPECT_THAT(widths(), SizeIs(16));
}

TEST_F(FrameTest, TheOverlayDimsWithTheScreens) {
    WriteSheet("safe_area_top", StillSheet({"top_00", "top_310"}));
    WriteSheet("safe_area_bottom", StillSheet({"bottom_00"}));
    WriteSheet("center_line", StillSheet({"line_00"}));
    overlayLayer = std::make_unique<OverlayLayer>();
    overlayLayer->SetType(kOverlayPuzzle);
    EXPECT_EQ(UI_GetStatusBarStyle(), 1);
    draw.SetSubBrightness(-8);
    draw.SetBrightness(kBrightnessWhite);
    overlayLayer->DrawAll();
    EXPECT_EQ(GX_GetLayer(), LAYER_GAME);

    const ScopedLayer layer(LAYER_OVERLAY);
    // Cell 0 of such a sheet is a filler, so 2 is top_310 and the ones are bottom_00 and line_00.
    ASSERT_THAT(QueuedCells(), ElementsAre(2, 1, 1));
    const auto drawn = Queued();
    EXPECT_EQ(drawn[0].color.g, FiveBitsToByte(16));
    EXPECT_EQ(drawn[1].color, (Rgba{255, 255, 255, kOpaque}));
    EXPECT_EQ(drawn[1].area.y, 1252 - 20);
    EXPECT_EQ(drawn[2].color, drawn[1].color);
    const Rect view = GX_GetViewport().logical;
    EXPECT_NEAR(drawn[2].area.y + 10, view.Center().y, 5);
}

TEST_F(ShapeTest, AThickLineReachesBeyondItsEnds) {
    for (const int length : {0, 100, 750}) {
        // Half of width 4 and 1/32 make the 2.03125 by which both ends reach out. At length 0 that
        // leaves a square of about 4 by 4. The reset empties the queue between the lengths.
        G3X_Reset();
        draw.DrawLine({10, 50}, {10 + length, 50}, kWhite, 4);
        const auto triangles = Queued<TrianglePrimitive>();
        ASSERT_THAT(triangles, SizeIs(2));
        EXPECT_EQ(triangles[0].corners[0].x, 10 - 2.03125f);
        EXPECT_EQ(triangles[0].corners[0].y, 50 + 2.03125f);
        EXPECT_EQ(triangles[1].corners[2].x, 10 + length + 2.03125f);
        EXPECT_EQ(triangles[1].corners[2].y, 50 - 2.03125f);
    }
}

TEST_F(ShapeTest, AThickLineUpwardsFallsShortOfItsEndsByAFraction) {
    draw.DrawLine({10, 50}, {10, 40}, kWhite, 1);
    const auto triangles = Queued<TrianglePrimitive>();
    ASSERT_THAT(triangles, SizeIs(2));
    // Half the width and 1/32 is 2176/4096 pixels, of which 2175 are kept along a line going up.
    EXPECT_EQ(triangles[0].corners[0].y, 50 + 2175 / 4096.0f);
    EXPECT_EQ(triangles[0].corners[0].x, 10 + 2176 / 4096.0f);
    EXPECT_EQ(triangles[1].corners[2].y, 40 - 2175 / 4096.0f);
}

TEST_F(ShapeTest, ADottedLineKeepsItsSlopeWhenCut) {
    // The slope is 10 / 20, so x 678 falls on y 10.5 and is drawn at 11, and x 679 on 11. The dots
    // past 679 are cut off without making the rest steeper.
    draw.DotLine({677, 10}, {697, 20}, kWhite);
    std::vector<Point2D> dots;
    for (const auto& box : Queued<BoxPrimitive>()) dots.push_back(Whole(box.area).Origin());
    EXPECT_THAT(dots, ElementsAre(Point2D{677, 10}, Point2D{678, 11}, Point2D{679, 11}));
}

TEST(CoverageGridTest, MarksUpToFourCells) {
    const std::pair<Point2D, Rect> cases[] = {
        {{62, 26}, {0, 0, 2, 2}},
        {{698, 502}, {253, 189, 2, 2}},
        {{699, 503}, {254, 190, 1, 1}},
        {{703, 100}, {255, 28, 1, 2}},
        {{100, 507}, {14, 191, 2, 1}},
        {{704, 100}, {}},
        {{61, 100}, {}},
        {{100, 508}, {}},
    };
    for (const auto& [point, cells] : cases) {
        CoverageGrid grid;
        grid.MarkCoverageGrid(point);
        for (int y = 0; y < CoverageGrid::kRows; ++y) {
            for (int x = 0; x < CoverageGrid::kColumns; ++x) {
                // InArea counts the far edge as inside, hence the 1 taken off; an empty rectangle
                // becomes -1 wide and matches no cell.
                const bool marked = InArea({x, y}, {cells.x, cells.y, cells.w - 1, cells.h - 1});
                ASSERT_EQ((grid[{x, y}]), marked) << point.x << ", " << point.y;
            }
        }
    }
}

TEST_F(BackgroundTest, RemembersItsPictureAndSwitchesTheCenterLine) {
    game.MayLack("/bg/");
    bgManager.LoadBGXCache("ebg_302.bgx");
    EXPECT_FALSE(overlayLayer->centerLineOn);
    bgManager.LoadBGXCache("hall.bgx", kBG2);
    EXPECT_TRUE(overlayLayer->centerLineOn);
    // This load must not displace the hall as the picture that is saved and restored.
    bgManager.LoadBGXCache("nowhere.bgx", 4);
    bgManager.SaveCurrentBG();
    bgManager.ClearAll();
    EXPECT_FALSE(overlayLayer->centerLineOn);
    bgManager.RestoreBG();
    EXPECT_EQ(game.Background(kMainScreen, kBG2), "/bg/hall.png");

    bgManager.ModifyPalette(255, 0, 0, 128);
    const Rgba tint = GX_GetScreenState(kMainScreen).bgPlanes[kBG2].tint;
    // 128 of 255 is about half way to red: red stays 255, while green and blue fall to 127.
    EXPECT_THAT((std::array{tint.r, tint.g, tint.b}), ElementsAre(255, 127, 127));
}

TEST_F(BackgroundTest, ShakesOnlyBetweenScrollSteps) {
    const Point2D& shown = GX_GetScreenState(kMainScreen).bgPlanes[kBG3].scroll;
    bgManager.SetScrollMain(true, kBG3, {10, 0});
    bgManager.mainShakeFrames = 2;
    for (int frame = 0; frame < 4; ++frame) {
        const int shakesLeft = bgManager.mainShakeFrames;
        bgManager.OnVSync();
        if (bgManager.mainShakeFrames < shakesLeft) {
            EXPECT_TRUE(shown.x == shown.y && InRange(shown.x, -1, 1));
        }
    }
    EXPECT_EQ(bgManager.mainShakeFrames, 0);
    bgManager.OnVSync();
    bgManager.OnVSync();
    // Six OnVSync calls at one step of 10 per two calls make 30, so the shaking costs no scroll
    // steps.
    EXPECT_EQ(shown, (Point2D{30, 0}));
    bgManager.SetScrollMain(false, kBG3);
    bgManager.OnVSync();
    EXPECT_EQ(shown, Point2D{});
}

}  // namespace
