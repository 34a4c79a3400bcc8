/*
 * Plays the way from the start of the game through download, title and menu into a new, continued
 * or bonus game. The first test begins on a device with nothing stored; the others build on
 * LaterStart, whose constructor has already settled the language, the terms and the pack. They set
 * fields of systemData, save them to a slot and come back through DoReset and the menu, so what
 * they check has been through the medium. Text and background names tell them when a screen is
 * ready for input.
 */
#include "src/flow/reset.h"

#include "src/flow/runners.h"
#include "src/state/save_container.h"
#include "tests/fixtures/disk.h"
#include "tests/solutions/puzzle_play.h"
#include "tests/story/start_menu_play.h"

namespace {

using namespace start_menu;
using enum BoxButton;

// Shown when the opening begins, which tells it from a game that resumes.
constexpr std::string_view kFirstExplanation = "The game saves as you explore.";

// Takes each way back once before going on: out of the terms, out of the name and out of the
// slots. The tap after the language question chooses French, and every text awaited from there on
// is French.
TEST(FirstStart, LeadsInTheChosenLanguageToASavedGame) {
    Harness game({.data = HarnessOptions::Data::Shipped, .boot = false});
    game.StartGame();
    game.WaitForText("Choose your language");
    game.Tap({384, 500});
    game.WaitForText("467 Mo");
    game.Screenshot("first_download");
    AnswerBox(game, "467 Mo", Yes);
    AnswerBox(game, "En route", Ok);

    // Refusing the terms returns to the title.
    TouchTitle(game);
    game.Frames(10);
    game.Key(KEY_B);
    game.Frames(30);
    EXPECT_FALSE(systemData->saveIndex.termsAccepted);
    game.Tap(kAnywhere);
    for (const Point2D button : kTermsButtons) {
        WaitForTerms(game);
        game.Tap(button);
    }
    WaitForMenu(game);
    game.Screenshot("first_menu");

    // Backing out of the name returns to the title, and backing out of the slots to the name.
    game.Tap(kLoneStart);
    WaitForScreen(game, "name_bg0");
    game.Key(KEY_B);
    TouchTitle(game);
    WaitForMenu(game);
    EXPECT_TRUE(systemData->playerName.empty());
    game.Tap(kLoneStart);
    // The first round backs out of the slots, which leads to the name again. The second types
    // another name, which must replace the first entirely, and saves to slot 2.
    for (const std::string_view name : {"Lise", "Zoé"}) {
        WaitForScreen(game, "name_bg0");
        TypeName(game, name);
        game.Screenshot("first_name");
        game.Tap(kNameOk);
        WaitForScreen(game, "filesave_bg");
        game.Screenshot("first_slot");
        name == "Lise" ? game.Key(KEY_B) : game.Tap(Slot(2));
    }
    game.WaitForText("La partie est sauvegardée");

    // A second index, filled by Init, shows what was stored rather than what systemData holds in
    // memory.
    SRAMIndexObject saved;
    saved.Init();
    EXPECT_EQ(saved.language, kFrench);
    EXPECT_TRUE(saved.termsAccepted);
    EXPECT_EQ(saved.playerNames[2], "Zoé");
    EXPECT_EQ(saved.info[2], kSlotInfoBeforeOpening);
}

// A device that has its language and its pack.
struct LaterStart : testing::Test {
    // Language and terms are set before the startup stage runs, so the download is all that it
    // asks for.
    LaterStart() {
        systemData->saveIndex.language = kEnglish;
        systemData->saveIndex.termsAccepted = true;
        game.Start(DoStartupStage);
        Download();
        game.Finish();
    }

    void Download() {
        AnswerBox(game, "467 MB", Yes);
        AnswerBox(game, "download is complete", Ok);
    }
    // Goes through a full reset, which clears the game in memory; whatever a test wants to keep
    // must be saved before.
    void OpenMenu() {
        systemData->skipLogo = true;
        game.Start(DoReset);
        TouchTitle(game);
        WaitForMenu(game);
    }
    // Saves the game as it stands in systemData to slot 0 and continues it from the menu. It
    // returns at the tap, so the caller has to finish or wait before looking at the loaded game.
    void SaveAndContinue() {
        ASSERT_TRUE(systemData->DoSave(0, true));
        OpenMenu();
        game.Tap(kContinue);
        WaitForScreen(game, "fileload_bg");
        game.Tap(Slot(0));
    }

    Harness game{{.data = HarnessOptions::Data::Shipped}};
};

// Each round saves what the round before loaded. The first earns the 10 carots and marks the
// follow-up as done, and that mark goes into the next save, so the total stays at 10 and does not
// grow to 20.
TEST_F(LaterStart, AGameResumesWhateverItsModeAndEarnsTheOpeningsCarotsOnce) {
    game.MayLack("/storytext/map0.txt");
    for (const Mode saved : {Mode::Room, Mode::MainMenu, Mode::Reset, Mode::Title, Mode::SecretMenu}) {
        systemData->GameMode = saved;
        SaveAndContinue();
        game.Finish();
        EXPECT_EQ(systemData->GameMode, Mode::Event);
        EXPECT_EQ(systemData->currentEvent, kEventResume);
        EXPECT_EQ(systemData->carotTotal, 10);
        EXPECT_TRUE(systemData->Puzzle(kPuzzleOpening).FollowUpDone());
    }
}

// The records of one-byte fields that a game only ever sets to 0 or 1, as they lie in a slot on the medium.
std::vector<int> FlagBytes(const Harness& game, int slot) {
    static constexpr SaveTag kTags[] = {"CRCT", "RTQS", "PSQS", "DOEV", "NWMM",
                                        "NWDG", "NWHT", "NWJG", "NWIN"};
    const std::string medium = FileContent(game.Files() / "save.bin");
    const auto* start = reinterpret_cast<const uint8_t*>(medium.data()) + SaveSlotOffset(slot);
    SaveReader reader(std::span(start, kSaveSlotSize));
    std::vector<int> bytes(std::size(kTags), -1);
    while (const uint32_t tag = reader.ReadType()) {
        for (size_t i = 0; i < std::size(kTags); ++i) {
            if (tag != kTags[i].value) continue;
            uint8_t byte = 0;
            reader.Read(byte);
            bytes[i] = byte;
        }
    }
    return bytes;
}

TEST_F(LaterStart, AContinuedGameWritesItsFlagBytesBackAsItFoundThem) {
    game.MayLack("/storytext/map0.txt");
    // None of the values is 0 or 1, so a byte that passed through a bool would come back as 1.
    // Neighbors differ, so two swapped fields would show as well.
    const std::vector<int> stored = {2, 3, 5, 2, 3, 5, 2, 3, 5};
    // Must keep the order of kTags in FlagBytes, as the two are matched by position.
    const std::array fields = {
        &SavedGame::questionCorrect,   &SavedGame::questionRetry, &SavedGame::questionPassed,
        &SavedGame::playFollowUpEvent, &SavedGame::newMemoMark,   &SavedGame::newDogMark,
        &SavedGame::newHotelMark,      &SavedGame::newJigsawMark, &SavedGame::newInfoMark};
    for (size_t i = 0; i < fields.size(); ++i) (*systemData).*fields[i] = static_cast<uint8_t>(stored[i]);
    systemData->Puzzle(kPuzzleBeforeAutoSaves).SetCompleted();
    SaveAndContinue();
    game.Finish();
    // Makes sure that the first save holds the values before the copy is compared with them.
    ASSERT_EQ(FlagBytes(game, 0), stored);
    ASSERT_EQ(systemData->currentEvent, kEventResume);

    // The resuming event leads to the room, which makes the game's automatic copy.
    game.Start([] {
        DoEvent();
        DoRoom();
    });
    // The automatic copy is written from the loaded game, so these bytes have gone from the medium
    // to memory and back.
    game.WaitUntil([] { return systemData->saveIndex.used[AutoSaveSlot(0)]; });
    EXPECT_EQ(FlagBytes(game, AutoSaveSlot(0)), stored);
}

// One below the largest int32_t, the award of 10 would overflow; the total must stop at INT32_MAX.
TEST_F(LaterStart, TheOpeningsCarotsStopAtTheLargestTotal) {
    game.MayLack("/storytext/map0.txt");
    systemData->carotTotal = INT32_MAX - 1;
    SaveAndContinue();
    game.Finish();
    EXPECT_EQ(systemData->carotTotal, INT32_MAX);
}

// The total serves as a sign of the reset: it keeps its 70 while all four keys are down, and is 0
// one frame after a single key is let go.
TEST_F(LaterStart, AResetWaitsWhileItsFourKeysAreHeld) {
    systemData->carotTotal = 70;
    game.HoldKeys(KEY_R | KEY_L | KEY_START | KEY_SELECT);
    game.Start(DoReset);
    game.Frames(10);
    EXPECT_EQ(systemData->carotTotal, 70);
    game.HoldKeys(KEY_R | KEY_L | KEY_START);
    game.Frames(1);
    EXPECT_EQ(systemData->carotTotal, 0);
}

TEST_F(LaterStart, AGameSavedBeforeItsOpeningPlaysThatUpToTheFirstRoom) {
    systemData->SetName("Wren");
    systemData->slotInfo = kSlotInfoBeforeOpening;
    SaveAndContinue();
    game.WaitForText(kFirstExplanation);
    EXPECT_EQ(systemData->playerName, "Wren");
    // No carots yet: this game has still to play the opening that earns them.
    EXPECT_EQ(systemData->carotTotal, 0);

    // A tap in the sky never hits a movie's buttons.
    const auto tapUntil = [&](std::string_view text) {
        game.WaitUntil([&] {
            game.Tap({384, 100});
            return game.Shows(text);
        });
    };
    tapUntil("It went by the first post");
    tapUntil("To my dear friend Wren");
    tapUntil("Which road stays dry");
    game.WaitUntil([&] {
        game.Key(KEY_A);
        return !game.Shows("Which road");
    });
    PassIntroduction(game);
    PassQuestion(game);
    game.Tap({589, 235});
    PassCorrectResult(game);
    tapUntil("dry as a biscuit");

    // Written before the opening ends, so that the flag checked below shows that this script was
    // run on the way to the room.
    game.WriteScript("/script/story.gds", "SetStoryFlag 1");
    game.WaitUntil([&] {
        game.Tap({384, 100});
        return !game.Running();
    });
    EXPECT_EQ(systemData->GameMode, Mode::Room);
    EXPECT_EQ(systemData->storyFlag, 1);
    EXPECT_EQ(systemData->carotTotal, 10);
    EXPECT_TRUE(systemData->Puzzle(kPuzzleOpening).Solved());
}

TEST_F(LaterStart, TheBonusModesReturnToATitleThatHasForgottenTheirGame) {
    game.MayLack("/storytext/map0.txt");
    systemData->SetName("Wren");
    ASSERT_TRUE(systemData->DoSave(0, true));
    OpenMenu();
    game.Tap(kBonus);
    WaitForScreen(game, "filesecret_bg");
    game.Tap(Slot(0));
    WaitForScreen(game, "secretmenu_bg");
    EXPECT_EQ(systemData->playerName, "Wren");
    // The game was saved without carots, so choosing it for the bonus modes brings the opening's
    // 10 just as continuing it does.
    EXPECT_EQ(systemData->carotTotal, 10);

    game.Key(KEY_B);
    TouchTitle(game);
    WaitForMenu(game);
    EXPECT_EQ(systemData->saveSlot, -1);
    EXPECT_EQ(systemData->carotTotal, 0);
    // With a saved game the menu has its start button in another place than on a first start,
    // where kLoneStart is used.
    game.Tap(kStart);
    WaitForScreen(game, "name_bg0");
}

TEST_F(LaterStart, ADeletedPackIsFetchedBeforeTheTitleReturns) {
    OpenMenu();
    game.Tap(kRepair);
    game.WaitForText("may be damaged");
    game.Tap({384, 980});
    AnswerBox(game, "Delete the game’s data?", Yes);
    AnswerBox(game, "has been deleted", Ok);
    // The same questions as on the first download come back before the title can be touched.
    Download();
    TouchTitle(game);
    WaitForMenu(game);
}

TEST_F(LaterStart, AChangeOfLanguageRestartsTheTitleInThatLanguage) {
    OpenMenu();
    for (const Point2D button : {kOptions, {384, 920}, {384, 500}}) {  // language, French
        game.Tap(button);
        game.Frames(40);
    }
    AnswerBox(game, "Change to this language?", Yes);
    WaitForScreen(game, "title_full");
    // The box that answers the key is in French, which proves the change without a look at the
    // saved language.
    game.Key(KEY_B);
    AnswerBox(game, "Quitter le jeu ?", No);
}

}  // namespace
