/*
 * Plays the save notices, the slot choice and the explanation inside a running game, and checks
 * both what is shown and what reaches the save. A test sets up systemData, starts a notice, waits
 * until it can take input, and then taps or presses keys. The save index and the slots outlast a
 * notice, so one test can save first and see later whether that game was spared.
 */
#include "src/flow/notices.h"

#include "src/core.h"
#include "src/flow/reset.h"
#include "tests/fixtures/full_disk.h"
#include "tests/harness/harness.h"

namespace {

using testing::Contains;
using testing::Not;

// The tap points of the three slots, in the order of their numbers.
constexpr Point2D kSlots[] = {{384, 185}, {384, 305}, {384, 425}};

struct Notices : testing::Test {
    // Returns once the choice has its text and has faded in. The result lands in saved only when
    // DoSaveOnly returns, so read it after Finish.
    void OpenSlotChoice() {
        game.Start([this] { saved = DoSaveOnly(); });
        game.WaitForText(ReadText("/stext/sys_600.txt"));
        game.WaitForFadeIn();
    }
    // Waits for the dialog's glyphs as well as its layer before it taps, and then for the game's
    // layer, so that the next tap goes to the screen below and not to the dialog.
    void AnswerDialog(bool yes) {
        game.WaitUntil(
            [] { return GX_GetLayer() == LAYER_DIALOG && !G2D_GetCanvasGlyphs(kMainScreen).empty(); });
        game.Tap({yes ? 480 : 240, GetDialogY() + 60});
        game.WaitUntil([] { return GX_GetLayer() == LAYER_GAME; });
    }

    Harness game;
    bool saved = false;
};

TEST_F(Notices, ANewGameOverwritesASlotOnlyAfterAYes) {
    systemData->slotInfo = kSlotInfoBeforeOpening;
    systemData->SetName("First");
    ASSERT_TRUE(systemData->DoSave(1, true));
    // Gives the new game another slot info, so that the check at the end shows that the notice
    // itself marks the slot as before the opening.
    systemData->slotInfo = 1;
    systemData->SetName("Second");

    OpenSlotChoice();
    game.Screenshot("slot_choice");
    game.Tap(kSlots[1]);
    AnswerDialog(false);
    EXPECT_EQ(systemData->saveIndex.playerNames[1], "First");

    // A No leaves the choice open, so the same slot can be tapped again without a new start.
    game.Tap(kSlots[1]);
    AnswerDialog(true);
    game.Finish();
    EXPECT_TRUE(saved);
    EXPECT_EQ(systemData->saveIndex.playerNames[1], "Second");
    EXPECT_EQ(systemData->saveIndex.info[1], kSlotInfoBeforeOpening);
}

// The game in memory was last saved to slot 1. If the failed save left that slot as the current
// one, the automatic save would write the second game over the first. With kNoSlot it has nowhere
// to go, even though the disk has room again by then. DoSaveOnly still answers true after the
// failure.
TEST_F(Notices, ANewGameThatCannotBeSavedIsNotSavedOverAnotherLater) {
    systemData->slotInfo = kSlotInfoBeforeOpening;
    systemData->SetName("First");
    ASSERT_TRUE(systemData->DoSave(1, true));
    systemData->SetName("Second");

    OpenSlotChoice();
    {
        const FullDisk disk(1000, SIG_IGN);
        game.Tap(kSlots[0]);
        game.Finish();
    }
    EXPECT_TRUE(saved);
    EXPECT_EQ(systemData->saveIndex.cSlot, kNoSlot);
    systemData->secretAutoSavePending = true;
    game.Run(DoAutoSaveDialogForSecretMode);
    EXPECT_EQ(systemData->saveIndex.playerNames[1], "First");
}

TEST_F(Notices, ANewGamesSaveEndsOnTheSlotsTextsAlone) {
    systemData->SetName("Wren");
    OpenSlotChoice();
    game.Tap(kSlots[0]);
    game.WaitUntil([&] { return game.Background(kMainScreen, kBG2) == "/bg/filesaving_bg.png"; });
    EXPECT_FALSE(game.Sprites("/ani/save_mes.png").empty());
    game.Frames(30);
    game.Screenshot("new_game_saving");

    // The first frame after the save is drawn by the time that the game is on the medium.
    game.WaitUntil([] { return systemData->saveIndex.used[0]; });
    // Looks before it steps, so the very first frame after the save is checked too. Sixty frames
    // in a row must show the name and neither the message nor the numbers.
    for (int pause = 0; pause < 60; ++pause) {
        ASSERT_TRUE(game.Sprites("/ani/save_mes.png").empty() &&
                    game.Sprites("/ani/file_numbers.png").empty())
            << pause;
        ASSERT_TRUE(game.Shows("Wren")) << pause;
        if (pause == 30) game.Screenshot("new_game_saved");
        game.Frames(1);
    }
    game.Finish();
    EXPECT_TRUE(saved);
}

TEST_F(Notices, BackingOutOfTheSlotChoiceSavesNothing) {
    OpenSlotChoice();
    game.Key(KEY_B);
    game.Finish();
    EXPECT_FALSE(saved);
    EXPECT_TRUE(systemData->saveIndex.NoSaves());
}

TEST_F(Notices, TheExplanationHasTwoPages) {
    game.Start(DoSupplementaryExplanation);
    for (const char* page : {"/stext/sys_206.txt", "/stext/sys_207.txt"}) {
        game.WaitForText(ReadText(page));
        game.WaitForFadeIn();
        game.Tap({384, 900});
    }
    game.Finish();
}

TEST_F(Notices, TheBonusSaveRunsOnlyWhenDueAndSoundsOnlyWhenWritten) {
    ASSERT_TRUE(systemData->DoSave(2, true));
    // Nothing is pending yet, so the notice returns without a single frame.
    EXPECT_EQ(game.Run(DoAutoSaveDialogForSecretMode), 0);

    systemData->carotTotal = 70;
    systemData->secretAutoSavePending = true;
    {
        const FullDisk disk(1000, SIG_IGN);
        game.Run(DoAutoSaveDialogForSecretMode);
    }
    EXPECT_THAT(game.TakeSounds(), Not(Contains("SE_005")));
    EXPECT_EQ(game.Activity().Toasts().size(), 1u);

    // Marked again so that the second attempt runs whatever the failed one left.
    systemData->secretAutoSavePending = true;
    game.Run(DoAutoSaveDialogForSecretMode);
    EXPECT_THAT(game.TakeSounds(), Contains("SE_005"));
    EXPECT_FALSE(systemData->secretAutoSavePending);
    // Clears the memory, so that the 70 can only come from the slot.
    systemData->Init();
    ASSERT_TRUE(systemData->DoLoad(2));
    EXPECT_EQ(systemData->carotTotal, 70);
}

}  // namespace
