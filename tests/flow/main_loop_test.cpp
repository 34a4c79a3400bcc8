/*
 * Calls the main loop, or a single runner, from a mode set by hand and checks the mode and the
 * frames that result. These are the cases in which a mode has nothing to run or show.
 */
#include "src/flow/main_loop.h"

#include "src/core.h"
#include "src/flow/runners.h"
#include "tests/harness/harness.h"

namespace {

TEST(MainLoop, AModeWithoutARunnerBecomesAReset) {
    Harness game;
    for (const int mode : {11, 28, 31, 32, 51, 255}) {
        systemData->GameMode = static_cast<Mode>(mode);
        game.Run(MainLoop);
        EXPECT_EQ(systemData->GameMode, Mode::Reset) << mode;
    }
}

TEST(MainLoop, ARunnerWithNothingToShowStillEndsAFrame) {
    Harness game;
    game.RemoveFile("/script/logo.gds");
    systemData->GameMode = systemData->nextGameMode = Mode::Logo;
    // The first pass is not counted. As nextGameMode is the logo too, the second meets the same
    // mode, and must pass one frame rather than spin without any.
    game.Run(MainLoop);
    EXPECT_EQ(game.Run(MainLoop), 1);
}

TEST(MainLoop, APuzzleIdWithoutAStatusIsLeftAtOnce) {
    Harness game;
    systemData->SetCurrentQuestion(255);
    systemData->GameMode = Mode::Question;
    systemData->nextGameMode = Mode::Room;
    game.Run(MainLoop);
    EXPECT_EQ(systemData->GameMode, Mode::Room);
}

TEST(MainLoop, ARoomWhoseEntryScriptResetsTheGameNeverOpens) {
    Harness game;
    game.WriteScript("/script/rooms/room1_in.gds", "SetGameMode Reset");
    systemData->GameMode = Mode::Room;
    EXPECT_EQ(game.Run(DoRoom), 0);
    EXPECT_EQ(systemData->GameMode, Mode::Reset);
}

}  // namespace
