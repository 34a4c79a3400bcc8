// Every other test relies on the harness noticing what goes wrong.
#include "tests/harness/harness.h"

#include <gtest/gtest-spi.h>

#include "platform/bridges/ui.h"
#include "platform/display/display.h"
#include "platform/display/view.h"
#include "platform/files/file_system.h"
#include "platform/game_thread.h"
#include "platform/os.h"
#include "tests/harness/package_mirror.h"
#include "tests/harness/temporary_directory.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

const HarnessOptions kBare = {.data = HarnessOptions::Data::None, .boot = false};

// The failures that an action reports, each after the name of its file, and "stopped" if it ends the test.
std::string FailuresOf(const std::function<void()>& action) {
    // Lives outside the try block so that failures reported before a throw are kept. The reporter
    // inside it is gone by the time the report is built, also when the action throws, so later
    // failures count as real ones again.
    testing::TestPartResultArray results;
    std::string report;
    try {
        const testing::ScopedFakeTestPartResultReporter reporter(&results);
        action();
    } catch (const testing::AssertionException&) {
        report = "stopped\n";
    }
    for (int i = 0; i < results.size(); ++i) {
        const testing::TestPartResult& result = results.GetTestPartResult(i);
        report += std::string(result.file_name()) + ": " + result.message();
    }
    return report;
}

TEST(Harness, CountsFramesAndStopsATestThatGoesWrong) {
    Harness game(kBare);
    EXPECT_EQ(game.Run([] {}), 0);
    // Only waiting for the vertical blank ends a frame, so two waits count as two.
    EXPECT_EQ(game.Run([] { OS_WaitVBlankIntr(), OS_WaitVBlankIntr(); }), 2);

    // Called directly on the test's own thread, not within Run.
    EXPECT_THAT(FailuresOf(OS_WaitVBlankIntr), AllOf(HasSubstr("stopped"), HasSubstr("ends a frame")));
    // The file name shows that the failure is reported at the line that waited, not somewhere
    // inside the harness.
    EXPECT_THAT(FailuresOf([&] { game.WaitForText("Ready?"); }),
                AllOf(HasSubstr("stopped"), HasSubstr("Ready?"), HasSubstr("harness_test.cpp")));
    // Z is JNI's boolean. No such overload exists, so CheckReplaced names the one that was added
    // by mistake.
    EXPECT_THAT(FailuresOf([&] { game.Activity().Answer("DL_GetState", true); }),
                HasSubstr("DL_GetState()Z"));
}

TEST(Harness, ReportsWhatTheDataLacksUnlessExcused) {
    // The harness is made inside the action, so that whatever it reports up to its destruction is
    // captured too.
    const std::string report = FailuresOf([] {
        Harness game({.boot = false});
        game.WriteFile("/bg/present.png", "picture");
        // Part of a path is enough to excuse it: the word matches "/bg/excused.png".
        game.MayLack("excused");
        for (const char* path : {"/bg/present.png", "/bg/excused.png", "/bg/absent.png"}) {
            G2_LoadBG(kSubScreen, kBG3, 0, path);
        }
        GX_LoadTexture("/ani/absent.png");
        OS_Printf(" Can't find the file : %s ", "/stext/absent.txt");
        // A background that could not be found still counts as the one shown. A failure of this
        // check would be swallowed with the expected ones, which is why the report is searched for
        // "equality", a word of Google Test's message, further down.
        EXPECT_EQ(game.Background(kSubScreen), "/bg/absent.png");
    });
    EXPECT_THAT(report,
                AllOf(HasSubstr("/bg/absent"), HasSubstr("/ani/absent"), HasSubstr("/stext/absent"),
                      Not(HasSubstr("present")), Not(HasSubstr("excused")), Not(HasSubstr("equality"))));
}

TEST(Harness, TouchesLogicalPointsExactlyAndTypes) {
    Harness game({.data = HarnessOptions::Data::None, .boot = false, .window = {1080, 2340}});
    for (const Screen screen : {kMainScreen, kSubScreen}) {
        GX_SetViewSize(screen, {640, 512, 768, 568, 640, 626, 0, 0});
    }
    for (const bool rotated : {false, true}) {
        GX_SetViewRotate(kMainScreen, rotated);
        // Walks a falling diagonal from 70, 560 to 559, 71, so both coordinates change at each
        // step.
        for (int i = 70; i < 560; ++i) {
            game.Press({i, 630 - i});
            TPData touch;
            TP_RequestRawSampling(&touch);
            // An exact match means that the pixel touched maps back to the very point asked for,
            // rotated or not. ASSERT ends the test at the first miss instead of reporting up to
            // 980.
            ASSERT_EQ((Point2D{touch.x, touch.y}), (Point2D{i, 630 - i})) << i << " " << rotated;
        }
    }

    std::array<char, 16> text{};
    // The game's code keeps waiting frame by frame while the test goes on. Typing closes the
    // editor, which ends the loop, lets the text be copied and lets the code finish, so that
    // Running is false afterwards.
    game.Start([&] {
        UI_StartEditText("Tamo", 0);
        while (UI_GetEditState()) OS_WaitVBlankIntr();
        UI_GetEditText(text);
    });
    game.Type("Zoé");
    EXPECT_FALSE(game.Running());
    EXPECT_STREQ(text.data(), "Zoé");
    EXPECT_THAT(game.Activity().EditorRequests(), ElementsAre("Tamo"));
}

TEST(Harness, DrawsTheSameAfterALostContext) {
    Harness game(kBare);
    for (const Screen screen : {kMainScreen, kSubScreen}) {
        GX_SetViewSize(screen, {640, 512, 768, 568, 640, 626, 0, 0});
    }
    // The box covers 100 to 150 both ways and is drawn on the main screen only. The same logical
    // point is therefore white there and black on the sub screen, which also shows that ToPixel
    // tells the screens apart.
    G2_DrawBox({100, 100, 50, 50}, kWhite, kOpaque, kMainScreen);
    const Snapshot before = game.Draw();
    EXPECT_EQ(before.At(game.ToPixel({120, 120})), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(before.At(game.ToPixel({120, 120}, kSubScreen)), (Rgba{0, 0, 0, 255}));

    game.SuspendAndResume();
    EXPECT_TRUE(game.Draw() == before);
}

TEST(Harness, StartsTheGameAsItShips) {
    Harness game({.data = HarnessOptions::Data::Shipped, .boot = false});
    game.MayLack("");  // whether the sample is complete is for the screens' tests
    game.StartGame();
    // Makes the test depend on the game really having loaded a background, not just on a screen
    // that is not dimmed.
    game.WaitUntil([&] { return !game.Background().empty(); });
    game.WaitForFadeIn();
    EXPECT_TRUE(game.Running());
}

TEST(PackageMirror, LeavesTheOriginalAlone) {
    const TemporaryDirectory directory;
    PackageMirror original(directory / "original", {});
    // The first three names land under "data"; the last is taken as it stands. Each file is one
    // byte long, so the size tells an original from a changed copy.
    for (const char* name : {"/a/changed", "/a/removed", "/a/kept", "data-fr/a/removed"}) {
        original.Write(name, std::vector<uint8_t>(1));
    }

    PackageMirror mirror(directory / "mirror", original.Root());
    mirror.Write("/a/changed", std::vector<uint8_t>(2));
    // One call must remove the file from "data" and from "data-fr".
    mirror.Remove("/a/removed");

    EXPECT_EQ(file_size(mirror.Root() / "data/a/changed"), 2u);
    // Had the write followed the symbolic link, the original would be two bytes long as well.
    EXPECT_EQ(file_size(original.Root() / "data/a/changed"), 1u);
    EXPECT_TRUE(exists(mirror.Root() / "data/a/kept"));
    for (const char* name : {"data/a/removed", "data-fr/a/removed"}) {
        EXPECT_FALSE(exists(mirror.Root() / name));
        EXPECT_TRUE(exists(original.Root() / name));
    }
}

}  // namespace
