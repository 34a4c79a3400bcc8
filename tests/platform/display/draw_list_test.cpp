/*
 * Checks what drawing calls leave in the global screen state: queued primitives, the blend alpha,
 * and the texture ids of backgrounds. There is no harness to start afresh, so the first case
 * clears its own queues, and the last one expects texture ids to be handed out from 1.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/display/screen_state.h"

namespace {

TEST(DrawList, QueuesByLayerScreenAndPriority) {
    G2_SetBG0Priority(2);
    G2S_SetBG0Priority(1);
    G2_DrawBox({}, 0x001F | 15 << 5, 16, kMainScreen);
    G2_DrawSprite(7, {}, {}, 0, 1 << 10, 16, true);
    G2_DrawBox({}, kWhite, kOpaque, kSubScreen);
    G2S_DrawSprite(8, {}, {}, 0, kOpaque, 3);
    {
        const ScopedLayer dialog(LAYER_DIALOG);
        G2_Triangle({}, {}, {}, kWhite, kOpaque);
        EXPECT_EQ(G2_GetDrawList(kMainScreen, 0).size(), 1u);
        // Clears the selected layer only; the primitives queued before the dialog are still
        // counted below.
        G3X_Reset();
        EXPECT_TRUE(G2_IsBlank(kMainScreen));
    }

    const auto main = G2_GetDrawList(kMainScreen, 2);
    ASSERT_EQ(main.size(), 2u);
    // Five bits scale to eight: green 15 * 255 / 31 gives 123, and the box's alpha of 16 gives
    // 131. The sprite, drawn with true as its last argument, keeps its alpha of 16.
    EXPECT_EQ(std::get<BoxPrimitive>(main[0]).color, (Rgba{255, 123, 0, 131}));
    EXPECT_EQ(std::get<SpritePrimitive>(main[1]).color, (Rgba{0, 0, 8, 16}));
    EXPECT_EQ(G2_GetDrawList(kSubScreen, 1).size(), 1u);
    // This sprite lies at the priority it was given, while the box took that of BG0.
    EXPECT_EQ(G2_GetDrawList(kSubScreen, 3).size(), 1u);

    G3X_Reset();
    EXPECT_TRUE(G2_IsBlank(kMainScreen) && G2_IsBlank(kSubScreen));
}

TEST(DrawList, BlendWeightsBecomeOneAlpha) {
    // The values fit weights clamped to 0 to 16 and divided by their sum, or by 16 if that is
    // larger: 10 * 31 / 16 = 19, and 15 * 31 / 30 = 15.
    const struct {
        int weight1, weight2, alpha;
    } cases[] = {{10, 5, 19},   {15, 15, 15}, {16, 0, 31},           {0, 0, 0},
                 {40, -30, 31}, {-3, 8, 0},   {INT_MAX, INT_MAX, 15}};
    for (const auto& c : cases) {
        G2S_SetBlendAlpha(kMaskBG0, kMaskNone, c.weight1, c.weight2);
        EXPECT_EQ(GX_GetScreenState(kSubScreen).blendState.alpha, c.alpha) << c.weight1 << ", " << c.weight2;
    }
}

TEST(DrawList, BackgroundsOwnTheirTextureIds) {
    G2_LoadBG(kMainScreen, kBG3, 0, "/a.png");
    G2_LoadBG(kMainScreen, kBG3, 1, "/b.png");
    const Texture third(GX_LoadTexture("/c.png"));
    EXPECT_EQ(third.Id(), 3);

    // A reloaded background gets its old id again, and an empty path frees the id for the next
    // texture.
    G2_LoadBG(kMainScreen, kBG3, 0, "/d.png");
    EXPECT_EQ(GX_GetTexturePath(1), "/d.png");
    G2_LoadBG(kMainScreen, kBG3, 1, "");
    EXPECT_EQ(GX_CreateTexture(1, 1), 2);
    G2_ClearBG(kMainScreen, kBG3);
    EXPECT_EQ(GX_LoadTexture("/e.png"), 1);
    // Ids 1 and 2 are taken again and `third` still holds 3.
    EXPECT_EQ(GX_LoadTexture("/f.png"), 4);
}

}  // namespace
