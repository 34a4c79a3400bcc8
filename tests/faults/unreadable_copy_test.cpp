// A newer automatic copy that cannot be read just now.

#include "src/core.h"
#include "src/flow/runners.h"
#include "tests/faults/file_faults.h"
#include "tests/story/start_menu_play.h"

namespace {

using namespace start_menu;
using enum BoxButton;

constexpr int kSlot = 1;

// Loading the older game instead would save it over the copy later on.
TEST(UnreadableCopy, IsReportedAndLeavesTheOlderGameUnloaded) {
    Harness game;
    systemData->saveIndex.termsAccepted = true;
    systemData->saveIndex.language = kEnglish;
    SaveWrensGame(kSlot, 100);
    SaveWrensGame(AutoSaveSlot(kSlot), 200);
    systemData->Init();

    game.Start(DoTitle);
    TouchTitle(game);
    WaitForMenu(game);
    game.Tap(kContinue);
    WaitForScreen(game, "fileload_bg");
    game.Tap(Slot(kSlot));
    game.WaitForText("automatic copy");
    ArmFileFault(FileFault::Error, 0);  // the copy's read
    AnswerBox(game, "automatic copy", Yes);
    AnswerBox(game, "could not be loaded", Ok);
    EXPECT_TRUE(DisarmFileFault());
    EXPECT_EQ(systemData->carotTotal, 0);

    // Once it can be read again, it loads.
    game.Tap(Slot(kSlot));
    AnswerBox(game, "automatic copy", Yes);
    game.Finish();
    EXPECT_EQ(systemData->carotTotal, 200);
}

}  // namespace
