/*
 * Tests the top secret hub and its three galleries by running the main loop from a given mode.
 * Each pass sets the mode, taps, waits for the loop to return and then reads from GameMode where
 * the player was sent. The harness is used again for the next pass, so each one has to finish
 * before the next Enter.
 */
#include "src/core.h"
#include "src/flow/main_loop.h"
#include "tests/harness/harness.h"

namespace {

struct TopSecret : testing::Test {
    void Enter(Mode mode) {
        systemData->GameMode = mode;
        game.Start(MainLoop);
        game.WaitForFadeIn();
    }

    Harness game;
};

TEST_F(TopSecret, TheHubLeadsWhereItsButtonsSay) {
    const std::pair<Point2D, Mode> ways[] = {
        {{280, 150}, Mode::Event},
        {{480, 150}, Mode::TopSecretCharaMode},
        {{280, 350}, Mode::TopSecretExplainMode},
        {{480, 350}, Mode::TopSecretConfigMode},
        {{600, 530}, Mode::OmakeMode},
    };
    for (const auto& [at, mode] : ways) {
        Enter(Mode::TopSecretTopMode);
        game.Screenshot("top_secret");
        game.Tap(at);
        game.Finish();
        EXPECT_EQ(systemData->GameMode, mode);
    }
    // Checked after the last pass, so the buttons tried later must have left the chosen event
    // alone.
    EXPECT_EQ(systemData->currentEvent, kEventTopSecret);
}

TEST_F(TopSecret, AnItemUnlocksAtExactlyItsCost) {
    struct Gallery {
        Mode mode;
        Point2D secondItem;
        int cost;
        std::string_view picture;
    };
    const Gallery galleries[] = {
        {Mode::TopSecretCharaMode, {320, 130}, 10, "/bg/content1_2.png"},
        {Mode::TopSecretExplainMode, {320, 230}, 40, "/bg/content2_2.png"},
        {Mode::TopSecretConfigMode, {320, 130}, 50, "/bg/content3_2.png"},
    };
    for (const Gallery& gallery : galleries) {
        // For a cost of 10, 9 points must show the lock and 10 the picture, which pins the
        // comparison to "at least".
        for (const int points : {gallery.cost - 1, gallery.cost}) {
            systemData->charmPoints = points;
            Enter(gallery.mode);
            game.Tap(gallery.secondItem);
            game.Frames(1);
            game.Screenshot(Format("top_secret_%d_%d", static_cast<int>(gallery.mode), points));
            EXPECT_EQ(game.Background(kSubScreen),
                      points < gallery.cost ? "/bg/lock_bg.png" : gallery.picture);

            game.Key(KEY_B);
            game.Finish();
            EXPECT_EQ(systemData->GameMode, Mode::TopSecretTopMode);
            // An unlocked item is not paid for: the points stay as they were.
            EXPECT_EQ(systemData->charmPoints, points);
        }
    }
}

}  // namespace
