/*
 * Draws scenes through the G2, G2S and GX calls and compares single pixels of the result with
 * worked-out colours. Shapes, backgrounds and settings stay in force from one drawn frame to the
 * next, so many tests change one setting and look again at the same scene. The loupe is the
 * exception and has to be requested before each frame that should show it. Sample points mostly
 * sit in pairs on both sides of an edge, which pins down position and size to the pixel.
 */
#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/display/compositor.h"
#include "tests/platform/display/pixel_fixture.h"

namespace {

TEST_F(Pixels, PrioritiesOrderALayerAndLayersCoverEachOther) {
    // By default BG2 covers BG3, and a box covers both. A box 50 wide from 100 ends at 149.
    LoadPlainBG(kBG3, kRed);
    LoadPlainBG(kBG2, kGreen);
    G2_DrawBox({100, 100, 50, 50}, kBlue555, kOpaque, kMainScreen);
    Expect({{{99, 100}, kGreen}, {{100, 100}, kBlue}, {{149, 149}, kBlue}, {{149, 150}, kGreen}});

    // A higher number lies further back, so the green plane drops behind the red one. The first
    // box keeps the priority it was drawn with and stays in front, while the second takes the new
    // one and is hidden.
    G2_SetBG2Priority(1);
    G2_SetBG0Priority(1);
    G2_DrawBox({200, 100, 50, 50}, kBlue555, kOpaque, kMainScreen);
    Expect({{{100, 100}, kBlue}, {{200, 100}, kRed}});

    {
        const ScopedLayer system(LAYER_SYSTEM);
        G2_SetBG0Priority(3);
        // The overlay view spans both screens, so y 668 is 568 + 100, the spot of the blue box.
        // White wins in spite of priority 3, because priorities count within a layer.
        G2_DrawBox({100, 668, 10, 10}, kWhite, kOpaque, kMainScreen);
    }
    Expect({{{100, 100}, kLight}, {{110, 100}, kBlue}});
    // The scope has ended, so the earlier layer is selected again.
    EXPECT_EQ(GX_GetLayer(), LAYER_GAME);
}

TEST_F(Pixels, DisplaySelectSwapsTheScreensWithTheirBrightness) {
    G2_DrawBox(kWholeFrame, kRed555, kOpaque, kMainScreen);
    G2_DrawBox(kWholeFrame, kBlue555, kOpaque, kSubScreen);
    GX_SetMasterBrightness(-8);
    GXS_SetMasterBrightness(4);
    // Brightness moves in sixteenths: -8 halves 255 to about 128, and +4 lifts 0 by 255 * 4 / 16,
    // about 63, while the full blue stays at 255.
    const Sample main = {{300, 300}, {128, 0, 0}};
    const Sample sub = {{300, 300}, {63, 63, 255}};
    Expect({main}, kMainScreen);
    Expect({sub}, kSubScreen);
    // From here the screen passed to Expect names a place in the window, lower or upper, and no
    // longer the screen that was drawn to.
    GX_SetDispSelect(GXDispSelect::MainAbove);
    Expect({sub}, kMainScreen);
    Expect({main}, kSubScreen);

    // Nothing is drawn on this layer, yet its brightness whitens the layers below it.
    const ScopedLayer blank(LAYER_DIALOG);
    GX_SetMasterBrightness(kBrightnessWhite);
    Expect({{{300, 300}, kLight}});
}

TEST_F(Pixels, BackgroundsAreCentredScrolledRepeatedAndTinted) {
    // Centred in 768 by 568, the picture starts at (768 - 100) / 2 = 334 and (568 - 30) / 2 = 269.
    WritePng("/small.png", 100, 30, [](int, int) { return kLight; });
    G2_LoadBG(kMainScreen, kBG3, 0, "/small.png");
    Expect({{{334, 269}, kLight},
            {{433, 298}, kLight},
            {{333, 269}, kDark},
            {{434, 298}, kDark},
            {{334, 299}, kDark}});

    WritePng("/halves.png", 768, 568, [](int x, int) { return x < 384 ? kRed : kGreen; });
    G2_LoadBG(kMainScreen, kBG3, 0, "/halves.png");
    LoadPlainBG(kBG3, kBlue, 1);
    // The three offsets differ by multiples of 768, the width of the picture, and must look alike.
    // With 100, x 283 shows column 383, the last red one, and x 668 wraps round to column 0. With
    // 68 downwards, row 499 shows the last row, 567, and slot 1 follows below it.
    for (const int scroll : {100, 100 + 3 * 768, 100 - 768}) {
        G2_SetBG3Offset(scroll, 68);
        Expect({{{283, 499}, kRed},
                {{284, 0}, kGreen},
                {{667, 0}, kGreen},
                {{668, 0}, kRed},
                {{283, 500}, kBlue}});
    }

    // The tint multiplies: full red becomes 100 and full green 50. The scroll of the last round
    // still applies, so the colours still meet between 283 and 284.
    G2_SetBGColor(kMainScreen, kBG3, 100, 50, 0);
    Expect({{{283, 0}, {100, 0, 0}}, {{284, 0}, {0, 50, 0}}});
}

TEST_F(Pixels, WindowClipsPlanesAndFlaggedSprites) {
    LoadPlainBG(kBG3, kBlue);
    LoadPlainBG(kBG2, kGreen);
    const TextureId quarters = LoadQuarters();
    // Right and bottom edges are exclusive: x 199 is inside and x 200 is not.
    G2_SetWnd0Position(100, 50, 200, 150);
    // The last argument ties the sprite to the window. It is cut at x 200 even before
    // GX_SetVisibleWnd makes the window act on the planes.
    G2_DrawSprite(quarters, {190, 60, 20, 10}, {0, 0, 10, 10}, 0, kWhite, kOpaque, true);
    G2_DrawSprite(quarters, {190, 80, 20, 10}, {0, 0, 10, 10}, 0, kWhite, kOpaque, false);
    Expect({{{199, 60}, kRed}, {{200, 60}, kGreen}, {{200, 80}, kRed}});

    GX_SetVisibleWnd(true);
    // Outside the window just BG3 remains, so blue replaces green there.
    G2_SetWndOutsidePlane(kMaskBG3);
    Expect({{{100, 50}, kGreen},
            {{199, 149}, kGreen},
            {{99, 50}, kBlue},
            {{100, 49}, kBlue},
            {{199, 150}, kBlue}});

    // With left beyond right nothing counts as inside, so BG2 and the flagged sprite vanish
    // altogether.
    G2_SetWnd0Position(200, 50, 100, 150);  // inside out
    Expect({{{150, 100}, kBlue}, {{199, 60}, kBlue}});
}

TEST_F(Pixels, BlendingReachesTheMaskedPlanesAndSprites) {
    const TextureId quarters = LoadQuarters();
    G2_DrawSprite(quarters, {100, 100, 20, 20}, {0, 0, 20, 20}, 0, kWhite, kOpaque, false);
    // Alpha counts in 31sts: 255 * 16 / 31 is 131. The point (215, 115) lies in the white quarter,
    // which the tint turns green.
    G2_DrawSprite(quarters, {200, 100, 20, 20}, {0, 0, 20, 20}, 0, kGreen555, 16, false);
    PlaceChar({300, 100}, kWhite, 'A');
    // BG1 holds the glyph, which fades to 248 * 15 / 31 = 120; the sprites keep their own alpha.
    G2_SetBlendAlpha(kMaskBG1, kMaskNone, 15, 15);
    Expect({{{100, 100}, kRed}, {{215, 115}, {0, 131, 0}}, {{305, 110}, {120, 120, 120}}});
    // Blend alpha multiplies with the sprite's own: 131 * 15 / 31 is 63. The glyph returns to full
    // strength because its plane is no longer in the mask.
    G2_SetBlendAlpha(kMaskSprites, kMaskNone, 15, 15);
    Expect({{{100, 100}, {123, 0, 0}}, {{215, 115}, {0, 63, 0}}, {{305, 110}, {248, 248, 248}}});
}

TEST_F(Pixels, SpritesMirrorAndRotateAndTrianglesShowInEitherWinding) {
    const TextureId quarters = LoadQuarters();
    // A negative width mirrors the sprite and extends it to the left of x, here from 120 back to
    // 100.
    G2_DrawSprite(quarters, {120, 100, -20, 20}, {0, 0, 20, 20}, 0, kWhite, kOpaque, false);
    // The turn is clockwise about the centre (220, 110), so 40 by 20 becomes 20 by 40, from (210,
    // 90) to (229, 129), and the red corner moves to the top right.
    G2_DrawSprite(quarters, {200, 100, 40, 20}, {0, 0, 20, 20}, kQuarterTurn, kWhite, kOpaque, false);
    // The two triangles run in opposite directions, so culling by winding would lose one of them.
    G2_Triangle({300, 100}, {340, 100}, {300, 140}, kRed555, 16);
    G2_Triangle({400, 100}, {400, 140}, {440, 100}, kRed555, 16);
    Expect({{{100, 100}, kGreen}, {{119, 100}, kRed}, {{119, 119}, kBlue}});
    Expect({{{229, 90}, kRed}, {{229, 129}, kGreen}, {{210, 90}, kBlue}, {{205, 110}, kDark}});
    Expect({{{305, 105}, {131, 0, 0}}, {{405, 105}, {131, 0, 0}}, {{335, 135}, kDark}});
}

// Neighbours in the list that differ in one thing each, which none of them may take from the one before.
TEST_F(Pixels, EachShapeKeepsItsOwnState) {
    const TextureId quarters = LoadQuarters();
    const Texture buffer(GX_CreateTexture(20, 20));
    std::vector<uint8_t> blue;
    for (int i = 0; i < 20 * 20; ++i) blue.insert(blue.end(), {0, 0, 255, 255});
    GX_SetTextureImage(buffer.Id(), blue);
    const auto sprite = [&](TextureId id, float x, float width, Angle rotation, Rgb555 color, bool clip) {
        G2_DrawSprite(id, {x, 100, width, 20}, {0, 0, 20, 20}, rotation, color, kOpaque, clip);
    };
    // Just the sprite at 220 is flagged for this window, so it shows at y 105 and is cut off at y
    // 115.
    G2_SetWnd0Position(0, 0, 768, 110);
    sprite(quarters, 100, 20, 0, kWhite, false);
    sprite(quarters, 130, 20, 0, kRed555, false);
    // Mirrored, it covers 160 to 179, and its green half comes first.
    sprite(quarters, 180, -20, 0, kWhite, false);
    sprite(quarters, 190, 20, 2 * kQuarterTurn, kWhite, false);
    sprite(quarters, 220, 20, 0, kWhite, true);
    sprite(buffer.Id(), 250, 20, 0, kWhite, false);
    // A box has no texture, so the sprite after it shows whether texturing is set up again.
    G2_DrawBox({280, 100, 20, 20}, kGreen555, kOpaque, kMainScreen);
    sprite(quarters, 310, 20, 0, kWhite, false);
    Expect({{{100, 100}, kRed},
            {{115, 100}, kGreen},
            {{145, 100}, kDark},  // green, tinted red
            {{161, 100}, kGreen},
            {{191, 100}, kLight},
            {{225, 105}, kRed},
            {{225, 115}, kDark},
            {{255, 115}, kBlue},
            {{285, 115}, kGreen},
            {{315, 100}, kRed}});
}

TEST_F(Pixels, MagnifiedSpritesShowNeitherNeighboursNorDarkFringes) {
    // The source is the red texel at the inner corner, right beside green, blue and white.
    // Enlarged 200 times, smoothing would mix them in at the edges if sampling left the source
    // rectangle.
    G2_DrawSprite(LoadQuarters(), {100, 100, 200, 200}, {9, 9, 1, 1}, 0, kWhite, kOpaque, false);
    Expect({{{100, 100}, kRed}, {{299, 299}, kRed}});

    // Red fading out over red stays red only if the transparent texel is red too.
    WritePng("/edge.png", 2, 1, [](int x, int) { return x == 0 ? kRed : Rgba(); });
    // The two texel centres land at x 200 and 400, so x 300 is half transparent: 127 over black.
    // Up to x 299 the red sprite from above lies underneath.
    G2_DrawSprite(GX_LoadTexture("/edge.png"), {100, 100, 400, 10}, {0, 0, 2, 1}, 0, kWhite, kOpaque, false);
    Expect({{{290, 105}, kRed}, {{300, 105}, {127, 0, 0}}, {{450, 105}, kDark}});
}

TEST_F(Pixels, BufferTexturesAreSharpAndFollowTheirPixels) {
    const Texture buffer(GX_CreateTexture(2, 1));
    G2_DrawBox(kWholeFrame, kWhite, kOpaque, kMainScreen);
    // The texture has no pixels set yet, so the white box shows through.
    G2_DrawSprite(buffer.Id(), {100, 100, 200, 10}, {0, 0, 2, 1}, 0, kWhite, kOpaque, false);
    Expect({{{199, 100}, kLight}});
    // The sprite is already in the list and refers to the texture by id, so it shows the new
    // pixels without being drawn again. Unsmoothed, each texel fills exactly 100 columns.
    GX_SetTextureImage(buffer.Id(), std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 255});
    Expect({{{199, 100}, kRed}, {{200, 100}, kBlue}});
}

TEST_F(Pixels, MissingAndDamagedPicturesDrawNothing) {
    game.MayLack(".png");
    game.WriteFile("/damaged.png", "no picture");
    G2_DrawBox(kWholeFrame, kWhite, kOpaque, kMainScreen);
    for (const char* path : {"/missing.png", "/damaged.png"}) {
        // A failed load still gives an id that can be drawn with, and the white box stays
        // uncovered.
        G2_DrawSprite(GX_LoadTexture(path), kWholeFrame, {0, 0, 9, 9}, 0, kWhite, kOpaque, false);
    }
    Expect({{{300, 300}, kLight}});
}

TEST_F(Pixels, GlyphsAreScaledAndLieOnBG1) {
    // Glyph colours widen five bits to eight by a factor of 8, so 31 gives 248, where boxes give
    // 255.
    const Rgba red = {248, 0, 0};
    const Rgba green = {0, 248, 0};
    PlaceChar({100, 100}, kRed555, 'A');
    // Size 60 doubles the 10 by 30 glyph to 20 by 60. The samples keep clear of its enlarged
    // edges.
    PlaceChar({200, 100}, kGreen555, 'B', 60);
    Expect(
        {{{100, 100}, red}, {{119, 129}, red}, {{120, 129}, kDark}, {{119, 130}, kDark}, {{99, 100}, kDark}});
    Expect({{{201, 101}, green}, {{218, 158}, green}, {{221, 158}, kDark}, {{218, 161}, kDark}});

    LoadPlainBG(kBG3, kBlue);
    Expect({{{100, 100}, red}});
    // Unlike a box, a glyph already placed follows its plane's current priority.
    G2_SetBG1Priority(1);
    Expect({{{100, 100}, kBlue}});
}

TEST_F(Pixels, ThousandsOfShapesAllShow) {
    // The boxes fill two full rows of 640 without overlapping, so one that is lost or misplaced
    // changes the count.
    for (int i = 0; i < 1280; ++i) {
        G2_DrawBox({64.0f + i % 640, 100.0f + i / 640, 1, 1}, kRed555, kOpaque, kMainScreen);
    }
    const Snapshot picture = game.Draw();
    EXPECT_EQ(std::ranges::count_if(picture.pixels, [](Rgba pixel) { return pixel.r == 255; }), 1280);
}

TEST_F(Pixels, ARotatedViewRunsDownFromTheRightEdge) {
    const ScopedLayer system(LAYER_SYSTEM);
    GX_SetViewRotate(kMainScreen, true);
    // In the rotated view x runs downwards and y runs leftwards from 64 at the right edge. The box
    // thus covers 100 rows and the columns 703 down to 694.
    G2_DrawBox({0, 64, 100, 10}, kRed555, kOpaque, kMainScreen);
    Expect({{{703, 0}, kRed}, {{694, 99}, kRed}, {{693, 99}, kDark}, {{694, 100}, kDark}}, kSubScreen);
}

TEST_F(Pixels, LoupeShowsWhatIsUnderTheFingerForOneFrame) {
    G2_DrawBox(kWholeFrame, kWhite, kOpaque, kMainScreen);
    G2_DrawBox({64, 290, 640, 220}, kBlue555, kOpaque, kMainScreen);
    // Marks the spot under the finger. The loupe repeats it 200 higher, in a circle with a radius
    // of about 100.
    G2_DrawBox({295, 395, 10, 10}, kRed555, kOpaque, kMainScreen);
    game.Press({300, 400});
    GX_SetLoupe();
    // clang-format off
    Expect({{{300, 200}, kRed}, {{300, 400}, kRed},
            {{202, 200}, kBlue}, {{300, 102}, kBlue}, {{368, 268}, kBlue},
            {{198, 200}, kDark}, {{402, 200}, {127, 127, 127}},  // the rim and its shadow
            {{380, 120}, kLight}, {{220, 120}, kLight}, {{220, 280}, kLight}, {{380, 280}, kLight},
            {{300, 95}, kLight}, {{190, 200}, kLight}, {{410, 200}, kLight}, {{300, 495}, kBlue}});
    // clang-format on
    Expect({{{300, 200}, kLight}});

    // Near the bottom the circle keeps within the screen, and from above the screen there is none.
    game.Move({300, 560});
    // The finger at 560 puts the loupe around y 360, but what it shows is centred on 468, 100
    // above the bottom edge. So y 292, 68 above the middle, shows y 400, the red box.
    GX_SetLoupe();
    Expect({{{300, 292}, kRed}, {{300, 455}, kLight}});
    // The loupe lasted for the frame before, so this one is without it.
    const Snapshot plain = game.Draw();
    game.Move({300, -20});
    GX_SetLoupe();
    EXPECT_TRUE(game.Draw() == plain);
}

TEST_F(Pixels, LoupeShowsBlackBeyondTheScreen) {
    GX_SetScreenSize(640, 512);  // the bottom of the window, at half scale between bars 128 wide
    G2_DrawBox({-500, 0, 1000, 568}, kWhite, kOpaque, kMainScreen);
    game.Press({20, 400});
    GX_SetLoupe();
    const Snapshot picture = game.Draw();
    // 512 rows of the view are shown, from y 28 to 540, so the loupe's middle at y 200 is (540 -
    // 200) / 2 = 170 pixels above the bottom.
    const int centerY = picture.height - 170;
    // The finger at x 20 is pixel 138, so the circle reaches over the bar's edge at 128. The white
    // box continues to the left of the screen, but the loupe doesn't show that part.
    EXPECT_EQ(picture.At({127, centerY}).r, 0);
    EXPECT_EQ(picture.At({128, centerY}).r, 255);
}

TEST_F(Pixels, AnyNumberThatAScriptSuppliesIsHarmless) {
    const TextureId quarters = LoadQuarters();
    LoadPlainBG(kBG3, kBlue);
    for (const int n : {INT_MIN, -1, 0, 4, 256, INT_MAX}) {
        const auto real = static_cast<float>(n);
        G2_LoadBG(kMainScreen, static_cast<Plane>(n), n, "/quarters.png");
        G2_ClearBG(kSubScreen, static_cast<Plane>(n));
        G2_SetBGColor(kMainScreen, static_cast<Plane>(n), n, n, n);
        G2_SetBG0Priority(n);
        G2_SetBG3Offset(n, n);
        G2_SetBlendAlpha(n, n, n, n);
        GX_SetVisibleWnd(true);
        // Unlike -n, ~n cannot overflow: for INT_MIN it is INT_MAX.
        G2_SetWnd0Position(n, ~n, ~n, n);
        GX_SetMasterBrightness(n);
        G2_DrawSprite(quarters, {real, real, real, real}, {n, n, n, n}, 1, kWhite, n, true);
        G2S_DrawSprite(n, {real, NAN, INFINITY, real}, {n, n, n, n}, 0, n, n);
        PlaceChar({n, n}, kWhite, 'A', n);
        PlaceChar({n, 0}, kWhite, n);
        // Even without samples this draws a frame and checks for GL errors.
        Expect({});
    }
    Expect({{{300, 300}, kLight}});
}

TEST_F(Pixels, AWindowWithoutASizeShowsNothing) {
    G2_DrawBox(kWholeFrame, kWhite, kOpaque, kMainScreen);
    game.Press({300, 400});
    GX_SetLoupe();
    GX_SetScreenSize(0, 0);
    Expect({{{300, 300}, kDark}, {{300, 200}, kDark}});
}

}  // namespace
