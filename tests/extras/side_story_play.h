// Enters a side story as the bag does.
#pragma once

#include "src/core.h"
#include "src/flow/main_loop.h"
#include "tests/harness/harness.h"

struct SideStoryTest : testing::Test {
    SideStoryTest() {
        // With these flags set a story opens without its introduction; a test that wants one
        // clears the flag before Enter.
        for (const int flag : {kFlagDogIntroSeen, kFlagJigsawIntroSeen, kFlagHotelIntroSeen}) {
            systemData->SetBitFlag(flag);
        }
    }

    void Enter(Mode mode) {
        systemData->GameMode = mode;
        game.Start([] {
            video.SetViewSize();
            MainLoop();
        });
        game.WaitForFadeIn();
        // Drops the sounds of the opening, so that the test's next TakeSounds holds just what came
        // later.
        game.TakeSounds();
    }

    void Leave() {
        game.Key(KEY_B);
        game.Finish();
        EXPECT_EQ(systemData->GameMode, Mode::MainMenu);
        EXPECT_EQ(GX_SetDispSelect(), GXDispSelect::MainBelow);
    }

    // Waits for an event, and taps through it until its last text has gone.
    void WatchEvent(int event) {
        game.WaitUntil([&] { return systemData->EventViewed(event); });
        const auto wantsTap = [&] { return !game.Sprites("/ani/cursor_wait.png").empty(); };
        game.WaitUntil(wantsTap);
        game.Screenshot(Format("event_%d", event));
        // The overlay's type is copied here, while the event waits for a tap, and a later
        // difference means that the event has gone. The naming screen counts as the end whatever
        // the overlay is.
        const auto over = [&, overlay = overlayLayer->Type()] {
            return !game.Running() || overlayLayer->Type() != overlay ||
                   systemData->GameMode == Mode::DogName;
        };
        for (int tap = 0; tap < Harness::kPatience && !over(); ++tap) {
            if (wantsTap()) game.Tap({384, 100});
            game.Frames(1);
        }
        ASSERT_TRUE(over());
    }

    // Then leaves.
    void ExpectStillOpen(Mode mode) {
        // Twice the 100 frames that a completed dog waits before its event, so an event that
        // wrongly started again would show.
        game.Frames(200);
        EXPECT_TRUE(game.Running());
        EXPECT_EQ(systemData->GameMode, mode);
        Leave();
    }

    Harness game;
};
