/*
 * Runs the startup download of the data pack and the menu that checks or deletes it, through their
 * message boxes. Begin starts the startup stage and agrees to the download; ExpectSuccess or
 * ExpectExit then finishes the run and checks the calls counted since Begin. Some tests let the
 * harness deliver a pack, while others call ScriptStore and steer the reported progress through
 * the fixture's members. Repair builds on a completed download, so its tests start with a sound
 * pack on disk.
 */
#include <fstream>

#include "platform/bridges/storage.h"
#include "platform/files/data_pack.h"
#include "src/core.h"
#include "src/extras/download/data_repair.h"
#include "src/flow/reset.h"
#include "tests/harness/message_box.h"
#include "tests/harness/screen_reading.h"

namespace {

namespace fs = std::filesystem;
using enum BoxButton;
using testing::ElementsAre;

// 490144949 / 1048576 is about 467.4, which the boxes show as 467 MB. One byte less must already
// be refused.
constexpr int64_t kJustEnoughBytes = 490'144'949;
constexpr int kMainFontSize = 30;

fs::path Pack() { return DL_GetFileName().view(); }

// Opening for reading as well as writing keeps the old content; writing alone would truncate the
// file. Nine bytes in the middle change and the size does not, so a check of the size would miss
// it.
void DamagePack() {
    std::fstream file(Pack(), std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(fs::file_size(Pack()) / 2) << "barnacles";
}

struct Download : testing::Test {
    Download() { activity.Answer("CARD_GetAvailableBytes", kJustEnoughBytes); }

    void Begin(BoxButton answer = Yes) {
        activity.ForgetCalls();
        game.Start([this] { packOpen = DoStartupStage(); });
        AnswerBox(game, "467 MB", answer);
    }
    void ExpectSuccess() {
        AnswerBox(game, "download is complete", Ok);
        game.Finish();
        EXPECT_TRUE(packOpen);
        EXPECT_EQ(activity.CallCount("UI_ExitApp"), 0);
    }
    // Each download switches the idle timer off and on again, hence two calls for one download and
    // none for a refusal.
    void ExpectExit(int downloads) {
        game.Finish();
        EXPECT_EQ(activity.CallCount("UI_ExitApp"), 1);
        EXPECT_EQ(activity.CallCount("DL_Start"), downloads);
        EXPECT_EQ(activity.CallCount("DL_End"), downloads);
        EXPECT_EQ(activity.CallCount("UI_SetIdleTimerDisabled"), 2 * downloads);
        EXPECT_EQ(GX_GetLayer(), LAYER_GAME);
    }
    // Takes the store's place, and reports `state`, `done` and `total`.
    void ScriptStore() {
        // The scripts read the members at each call, so a test can change the report between two
        // frames.
        activity.Script("DL_Start", [](const std::string&, const std::vector<uint8_t>&) {});
        activity.Script("DL_GetState", [this] { return state; });
        activity.Script("DL_GetDownloadSize", [this] { return done; });
        activity.Script("DL_GetTotalSize", [this] { return total; });
    }

    Harness game{{.data = HarnessOptions::Data::Shipped}};
    ScriptedActivity& activity = game.Activity();
    bool packOpen = false;
    // As the tests use it, 2 is a running download, 1 an interrupted one, 3 a failed one and 0 a
    // finished one.
    int state = 2;
    int done = 0;
    int total = 0;
};

TEST_F(Download, ARefusalOrTooLittleRoomClosesTheApplication) {
    Begin(No);
    ExpectExit(0);
    // The -1 must count as too little room, not turn into a huge unsigned number.
    for (const int64_t free : {kJustEnoughBytes - 1, int64_t{-1}}) {
        activity.Answer("CARD_GetAvailableBytes", free);
        Begin();
        AnswerBox(game, "free 467 MB", Ok);
        ExpectExit(0);
    }
}

TEST_F(Download, TheBarAndThePercentageFollowAnyReport) {
    struct Case {
        int done;
        int total;
        std::string_view text;
        int barEnd;
    };
    // The bar runs from x = 234 to 534, 300 pixels: 1234 of 10000 gives 234 + 37 = 271. A total of
    // 0 must not be divided by, 400 million times 300 does not fit in 32 bits, and reports below
    // zero or above the total are held to the ends.
    const Case cases[] = {
        {5, 0, "…0.0%", 234},         {1234, 10000, "…12.3%", 271}, {400'000'000, 500'000'000, "…80.0%", 474},
        {2000, 1000, "…100.0%", 534}, {-5, 1000, "…0.0%", 234},
    };
    ScriptStore();
    Begin();
    for (const Case& test : cases) {
        done = test.done;
        total = test.total;
        game.Frames(1);
        game.Screenshot(Format("download_%d", test.barEnd));
        EXPECT_TRUE(game.Shows(test.text)) << game.Text(kMainScreen, LAYER_SYSTEM);
        EXPECT_THAT(CanvasFontSizes(kMainScreen, LAYER_SYSTEM), ElementsAre(kMainFontSize));

        const Snapshot picture = game.Draw();
        const auto filled = [&](int x) { return picture.At(game.ToPixel({x, GetDialogY() + 153})).r < 100; };
        // Looks three pixels before the end and two after it, which leaves room for a soft edge.
        // An empty bar has nothing filled on either side.
        EXPECT_EQ(filled(test.barEnd - 3), test.barEnd > 234) << test.text;
        EXPECT_FALSE(filled(test.barEnd + 2)) << test.text;
    }
    // The last report was -5 of 1000, yet a finished state shows 100.0%. The scripted store
    // delivered no file, so the offer to try again follows.
    state = 0;
    game.Frames(1);
    EXPECT_TRUE(game.Shows("100.0%"));
    AnswerBox(game, "Try again?", No);
    ExpectExit(1);
}

TEST_F(Download, AnInterruptionMayBeWaitedOutButAFailureIsFinal) {
    ScriptStore();
    for (const int last : {1, 3}) {
        state = 1;
        Begin();
        game.WaitForText("Try again?");
        // The store recovers before Yes is tapped, so the same download goes on: ExpectExit(1)
        // still finds a single DL_Start.
        state = 2;
        AnswerBox(game, "Try again?", Yes);
        EXPECT_TRUE(activity.LastCall("UI_SetIdleTimerDisabled").Argument<bool>(0));

        state = last;
        last == 1 ? AnswerBox(game, "Try again?", No) : AnswerBox(game, "has failed", Ok);
        ExpectExit(1);
        EXPECT_FALSE(activity.LastCall("UI_SetIdleTimerDisabled").Argument<bool>(0));
    }
}

TEST_F(Download, ADamagedDeliveryIsFetchedAgain) {
    Begin();
    game.WaitForText("100.0%");
    // The pack is complete but not yet accepted at this point, so the damage is found and a second
    // DL_Start follows.
    DamagePack();
    AnswerBox(game, "Try again?", Yes);
    ExpectSuccess();
    EXPECT_EQ(activity.CallCount("DL_Start"), 2);
    EXPECT_TRUE(FS_CheckPackFile());
}

struct Repair : Download {
    static constexpr Point2D kCheck = {kCenterX, 700};
    static constexpr Point2D kDelete = {kCenterX, 980};

    Repair() {
        Begin();
        ExpectSuccess();
    }
    void Open() {
        game.Start([this] { deleted = oDataRepair().DoMenu(); });
    }
    void Choose(Point2D button) {
        game.WaitForText("may be damaged");
        game.Screenshot("repair");
        game.Tap(button);
    }
    // Deleting a pack that cannot be reached, until the notice that says so.
    void FailToDelete(std::string_view notice) {
        const std::string pack = Pack();
        Open();
        Choose(kDelete);
        // A path below a regular file cannot exist, so the deletion fails. It is swapped after the
        // choice and put back afterwards, because Pack asks for the name anew at each call.
        activity.Answer("DL_GetFileName", pack + "/unreachable");
        AnswerBox(game, "Delete the game’s data?", Yes);
        AnswerBox(game, notice, Ok);
        activity.Answer("DL_GetFileName", pack);
    }
    void ExpectDeleted(bool expected) {
        game.Finish();
        EXPECT_EQ(deleted, expected);
        // A deleted pack is an empty file, not a missing one; file_size would throw if there were
        // none.
        EXPECT_EQ(fs::file_size(Pack()) == 0, expected);
        EXPECT_EQ(GX_GetLayer(), LAYER_GAME);
    }

    bool deleted = false;
};

TEST_F(Repair, TheCheckDeletesOnlyADamagedPack) {
    Open();
    Choose(kCheck);
    AnswerBox(game, "Check the game’s data?", Yes);
    AnswerBox(game, "in good order", Ok);
    ExpectDeleted(false);

    DamagePack();
    Open();
    Choose(kCheck);
    AnswerBox(game, "Check the game’s data?", Yes);
    AnswerBox(game, "is damaged", Ok);
    AnswerBox(game, "has been deleted", Ok);
    ExpectDeleted(true);
}

TEST_F(Repair, DeletingAsksFirstAndOwnsUpToAFailure) {
    Open();
    Choose(kDelete);
    game.WaitForText("Delete the game’s data?");
    game.Screenshot("repair_delete");
    EXPECT_THAT(CanvasFontSizes(kMainScreen, LAYER_DIALOG), ElementsAre(kMainFontSize));
    AnswerBox(game, "Delete the game’s data?", No);
    Choose({640, 80});
    ExpectDeleted(false);

    FailToDelete("could not be deleted");
    ExpectDeleted(false);
}

TEST_F(Repair, AFailureIsOwnedUpToEvenWithoutItsText) {
    // Without the text file the notice must still appear, in a wording that does not depend on it.
    game.RemoveFile("/stext/delete_failed.txt");
    FailToDelete("The data could not be deleted.");
    ExpectDeleted(false);
}

}  // namespace
