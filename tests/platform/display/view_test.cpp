/*
 * Sets view parameters and window sizes and checks the resulting viewports, from window pixels to
 * logical units and back for touches. The views belong to the selected layer and outlive a call,
 * so a test sets its layout before it sets the window size and reads the viewports.
 */
#include "platform/display/view.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/display/display.h"
#include "tests/platform/display/layouts.h"

namespace {

TEST(View, FitsTheScreensToTheWindow) {
    const struct {
        Point2D window;
        Rect sub, main, mainLogical;
    } cases[] = {
        {{640, 1136}, {0, 0, 640, 568}, {0, 568, 640, 568}, {64, 0, 640, 568}},
        {{768, 1024}, {0, 0, 768, 512}, {0, 512, 768, 512}, {0, 28, 768, 512}},
        // Wider and taller than the screens can grow: bars.
        {{2000, 1024}, {616, 0, 768, 512}, {616, 512, 768, 512}, {0, 28, 768, 512}},
        {{1080, 2340}, {0, 129, 1080, 1056}, {0, 1185, 1080, 1057}, {64, -30, 640, 628}},
    };
    SetNormalLayout();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window.x);
        GX_SetScreenSize(c.window.x, c.window.y);
        EXPECT_EQ(GX_GetViewport(kSubScreen).physical, c.sub);
        EXPECT_EQ(GX_GetViewport(kMainScreen).physical, c.main);
        EXPECT_EQ(GX_GetViewport(kMainScreen).logical, c.mainLogical);
    }
}

TEST(View, ShiftsTheShownAreaOnlyInATallWindow) {
    SetNormalLayout();
    GX_SetViewSize(kMainScreen, kPuzzleView);
    GX_SetScreenSize(640, 1136);
    EXPECT_EQ(GX_GetViewport().exact.y, 0);
    // Each screen is 597 high, between 568 and 626. Centring gives (568 - 597) / 2 = -14.5, and
    // half of the puzzle view's 29 cancels it.
    GX_SetScreenSize(640, 1194);  // half way to the tallest aspect
    EXPECT_NEAR(GX_GetViewport().exact.y, 0, 0.5);
    EXPECT_NEAR(GXS_GetViewport().exact.y, -14.5, 0.5);
}

TEST(View, ScreensMeetWithoutAGapInAnyWindow) {
    SetNormalLayout();
    // An odd width and steps of 7 produce many fractional edges, where separate rounding could
    // open a gap.
    for (int height = 300; height < 2600; height += 7) {
        GX_SetScreenSize(1001, height);
        const ViewportInfo sub = GXS_GetViewport();
        ASSERT_EQ(sub.physical.y + sub.physical.h, GX_GetViewport().physical.y) << height;
        ASSERT_NEAR(sub.exact.w / sub.physical.w, sub.exact.h / sub.physical.h, 1e-4) << height;
    }
}

TEST(View, ConvertsTouches) {
    SetNormalLayout();
    GX_SetScreenSize(1280, 2272);
    // Two pixels make a unit: 64 + 21 / 2 is 74.5 and 41 / 2 is 20.5, and the fraction is dropped.
    EXPECT_EQ(GX_DPtoLP(kMainScreen, {21, 1136 + 41}), (Point2D{74, 20}));
    EXPECT_EQ(GX_DPtoLP(kMainScreen, {0, 1136 - 41}), (Point2D{64, -20}));

    GX_SetDispSelect(GXDispSelect::MainAbove);
    EXPECT_EQ(GX_GetViewport().physical.y, 0);
    EXPECT_EQ(GXS_GetViewport().physical.y, 1136);
    // Swapping moves the viewports, but touches still convert by the lower place.
    EXPECT_EQ(GX_DPtoLP(kMainScreen, {21, 1136 + 41}), (Point2D{74, 20}));

    const ScopedLayer layer(LAYER_SYSTEM);
    EXPECT_EQ(GX_DPtoLP(kSubScreen, {50, 50}), Point2D());
    GX_SetViewRotate(kMainScreen, true);
    EXPECT_EQ(GX_GetViewport().logical, (Rect{0, 64, 1136, 640}));
    // Turned, the distance from the right edge gives y, 64 + 20 / 2 = 74, and the distance from
    // the top gives x, 100 / 2 = 50.
    EXPECT_EQ(GX_DPtoLP(kMainScreen, {1280 - 20, 100}), (Point2D{50, 74}));
}

TEST(View, StaysEmptyWithoutParametersOrAWindow) {
    const auto expectEmpty = [] {
        EXPECT_EQ(GX_GetViewport().physical, Rect());
        EXPECT_EQ(GX_GetViewport().logical, Rect());
        EXPECT_EQ(GX_DPtoLP(kMainScreen, {5, 5}), Point2D());
    };
    // Needs a start without views, so the layout must not be set first.
    GX_SetScreenSize(640, 1252);
    expectEmpty();

    // Start-up gives the game layer its views before the overlay has any.
    GX_SetViewSize(kMainScreen, kNormalView);
    GX_SetViewSize(kSubScreen, kNormalView);
    EXPECT_EQ(GX_GetViewport().physical, (Rect{0, 626, 640, 626}));

    // One side of zero or less is enough to empty viewports that were filled before.
    for (const Point2D window : {Point2D{0, 0}, {0, 100}, {100, 0}, {-5, INT_MIN}}) {
        GX_SetScreenSize(window.x, window.y);
        expectEmpty();
    }
}

}  // namespace
