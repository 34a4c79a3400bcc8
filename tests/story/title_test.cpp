/*
 * These tests play the title, the start menu, the save lists and the name entry by touch. Games
 * are first written to the harness's save file, then systemData is reset and the menu opened, so
 * whatever a test finds afterwards was loaded from that file. The saved game and its automatic
 * copy hold different carot totals, which tells them apart after a load. The name entry runs on
 * its own, with the mode in systemData choosing the form.
 */
#include <fstream>

#include "platform/settings.h"
#include "src/flow/runners.h"
#include "src/story/title/name_entry.h"
#include "tests/story/start_menu_play.h"

namespace {

using namespace start_menu;
using enum BoxButton;

constexpr int kSlot = 1;
constexpr int kCopy = AutoSaveSlot(kSlot);
constexpr int kSavedCarots = 100;
constexpr int kCopyCarots = 200;

SRAMIndexObject& Index() { return systemData->saveIndex; }

struct Title : testing::Test {
    // With the terms accepted and the language set, the title leads straight to the menu instead
    // of the windows shown on a first start.
    Title() {
        Index().termsAccepted = true;
        Index().language = kEnglish;
    }

    void OpenMenu() {
        // Clears the game that SaveWrensGame() left in memory, so that a total or name seen later
        // can only come from a load.
        systemData->Init();
        game.Start(DoTitle);
        TouchTitle(game);
        WaitForMenu(game);
    }
    Mode Finish() {
        game.Finish();
        return systemData->GameMode;
    }

    void Damage(int slot) {
        // Opening for both reading and writing keeps the existing bytes, and the file must already
        // exist. Output alone would empty it.
        std::fstream file(game.Files() / "save.bin", std::ios::in | std::ios::out | std::ios::binary);
        // Overwrites nine bytes inside the slot's own data and leaves the index as it is, so the
        // list still offers a game that then fails to load.
        file.seekp(SaveSlotOffset(slot) + 100) << "barnacles";
    }
    // Chooses a slot that holds a game and its newer copy.
    void ChooseGame(Point2D command, std::initializer_list<int> damaged = {}) {
        SaveWrensGame(kSlot, kSavedCarots);
        SaveWrensGame(kCopy, kCopyCarots);
        // Comes after both saves, so that no later write can repair the damage.
        for (const int slot : damaged) Damage(slot);
        OpenMenu();
        game.Screenshot("menu_saves");
        game.Tap(command);
        WaitForScreen(game, command == kBonus ? "filesecret_bg" : "fileload_bg");
        game.Screenshot("load_list");
        // A touch on an empty slot must do nothing, or the next tap would miss the list.
        game.Tap(Slot(0));  // empty
        game.Frames(10);
        game.Tap(Slot(kSlot));
    }
    void BackToMenuAndStart() {
        game.Key(KEY_B);
        WaitForMenu(game);
        // kStart is the button's place when a save exists. In a menu without saves the button
        // stands at kLoneStart.
        game.Tap(kStart);
        EXPECT_EQ(Finish(), Mode::Reset);
    }

    Harness game;
};

TEST_F(Title, TheLogoDropsAndAnEarlyTouchOnlyEndsTheDrop) {
    systemData->nextGameMode = Mode::Room;
    game.Start(DoTitle2);
    game.WaitUntil([&] { return !game.Sprites("/ani/sub_title_logo.png").empty(); });
    // The logo is at its first frame when it is found. The exchange yields the frames still to go:
    // 9 - 1 = 8, then 1, 30 and 10.
    int frame = 1;
    for (const auto& [until, y] : {std::pair{9, 96}, {10, 216}, {40, 126}, {50, 109}}) {
        game.Frames(until - std::exchange(frame, until));
        EXPECT_EQ(game.Sprites("/ani/sub_title_logo.png").at(0).y, y) << frame;
    }
    EXPECT_TRUE(game.Sprites("/ani/title.png").empty());

    // This touch only brings the finished title forward. It takes a second one to move on to
    // nextGameMode.
    game.Tap(kAnywhere);
    game.Frames(1);
    EXPECT_EQ(game.Sprites("/ani/title.png").size(), 1u);
    game.Frames(280);
    game.Screenshot("title");
    EXPECT_THAT(game.TakeSounds(), testing::ElementsAre("BGM_009"));
    game.Tap(kAnywhere);
    EXPECT_EQ(Finish(), Mode::Room);
    EXPECT_THAT(game.TakeSounds(), testing::ElementsAre("SE_002"));
}

TEST_F(Title, WithoutASaveThereIsOnlyANewGameAndBackAsksToQuit) {
    game.Start(DoTitle);
    WaitForScreen(game, "title_full");
    game.Key(KEY_B);
    AnswerBox(game, "Leave the game?", No);
    EXPECT_EQ(game.Activity().CallCount("UI_ExitApp"), 0);

    TouchTitle(game);
    WaitForMenu(game);
    game.Screenshot("menu");
    game.Key(KEY_B);
    AnswerBox(game, "Leave the game?", Yes);
    // The harness only counts the call, so the menu keeps running and the test can go on.
    EXPECT_EQ(game.Activity().CallCount("UI_ExitApp"), 1);

    // Neither touch may hit anything: without a save the menu has no such buttons, and the start
    // button sits where continue would be.
    game.Tap(kStart);
    game.Tap(kBonus);
    game.Frames(60);
    EXPECT_EQ(game.Background(), "/bg/start_select.png");
    EXPECT_TRUE(game.Sprites("/ani/continuebutton.png").empty());
    game.Tap(kLoneStart);
    EXPECT_EQ(Finish(), Mode::Reset);
}

TEST_F(Title, ContinueOffersTheCopyAndThenThePlayersSave) {
    ChooseGame(kContinue);
    AnswerBox(game, "automatic copy", Yes);
    game.Screenshot("loading");
    EXPECT_EQ(Finish(), Mode::Room);
    EXPECT_EQ(systemData->carotTotal, kCopyCarots);
    EXPECT_EQ(systemData->playerName, "Wren");

    ChooseGame(kContinue);
    // The first round refuses both offers, which leads back to the list, so the slot is touched
    // again. The second round refuses the copy and accepts the player's own save.
    for (const BoxButton second : {No, Yes}) {
        AnswerBox(game, "Continue from that?", No);
        AnswerBox(game, "game that you saved?", second);
        if (second == No) game.Tap(Slot(kSlot));
    }
    Finish();
    EXPECT_EQ(systemData->carotTotal, kSavedCarots);

    // The copy is accepted but damaged, so the load falls back to the player's save and its 100
    // carots.
    ChooseGame(kContinue, {kCopy});
    AnswerBox(game, "automatic copy", Yes);
    Finish();
    EXPECT_EQ(systemData->carotTotal, kSavedCarots);
}

TEST_F(Title, AFailedLoadLeavesNothingBehindForTheNextGame) {
    ChooseGame(kContinue, {kSlot, kCopy});
    AnswerBox(game, "automatic copy", Yes);
    AnswerBox(game, "could not be loaded", Ok);
    BackToMenuAndStart();
    EXPECT_FALSE(systemData->loadedGameAtStart);
    // A new game must not inherit the chosen slot, or it could later save over the game that
    // failed to load.
    EXPECT_EQ(systemData->saveSlot, -1);
}

TEST_F(Title, BonusMakesTheCopyThePlayersSaveOrDropsADamagedOne) {
    ChooseGame(kBonus);
    AnswerBox(game, "Go ahead?", No);
    // Refusing keeps the copy in place.
    BackToMenuAndStart();
    EXPECT_TRUE(Index().used[kCopy]);

    // An intact copy replaces the player's save, giving 200 carots. A damaged one is dropped and
    // the save keeps its 100.
    for (const bool damaged : {false, true}) {
        damaged ? ChooseGame(kBonus, {kCopy}) : ChooseGame(kBonus);
        AnswerBox(game, "Go ahead?", Yes);
        EXPECT_EQ(Finish(), Mode::SecretMenu);
        EXPECT_EQ(systemData->carotTotal, damaged ? kSavedCarots : kCopyCarots);
        EXPECT_EQ(Index().cSlot, kSlot);
        // Reads the index again, so the check covers what was stored and not just what was in
        // memory.
        Index().Init();
        EXPECT_FALSE(Index().used[kCopy]);
    }
}

TEST_F(Title, BonusWaitsWhileTheCopyCannotBeMoved) {
    ChooseGame(kBonus);
    // A directory of this name makes every new write fail. It is created after the two saves,
    // which still need to succeed.
    std::filesystem::create_directory(game.Files() / "save.bin.new");  // where every write begins
    AnswerBox(game, "Go ahead?", Yes);
    EXPECT_EQ(game.Activity().Toasts().size(), 1u);
    BackToMenuAndStart();
    EXPECT_TRUE(Index().used[kCopy]);
}

TEST_F(Title, LinkingRestartsTheTitleWhichAnnouncesTheRankOnce) {
    OpenMenu();
    game.Tap(kAccount);
    for (const Point2D button : {Point2D{384, 980}, {384, 700}}) {  // OK, then "link"
        game.Frames(40);
        game.Tap(button);
    }
    EXPECT_EQ(Finish(), Mode::Title);

    // From a stored rank of 1 to the new rank 3, each rank gained gets its own message about charm
    // points, for 2 and for 3.
    Index().savedLoginStatus = 1;
    game.Start(DoTitle);
    TouchTitle(game);
    AnswerBox(game, "new rank: Deckhand", Ok);
    game.WaitForText("charm points");
    game.Screenshot("rank");
    AnswerBox(game, "(rank 2) brings you 20", Ok);
    AnswerBox(game, "(rank 3) brings you 30", Ok);
    // Once the account is linked, the same button opens the account page instead of the offer to
    // link.
    game.Tap(kAccount);
    game.Frames(10);
    EXPECT_THAT(game.Activity().Links(), testing::ElementsAre(settings::kAccountPageUrl));
    Index().Init();
    EXPECT_EQ(Index().savedLoginStatus, 3);

    // The upload screen takes the menu's place, and gives it back.
    game.Tap(kOptions);
    game.Frames(10);
    game.Screenshot("menu_options");
    game.Tap({384, 680});
    WaitForScreen(game, "server_info_00_full");
    AnswerBox(game, ReadText("/stext/sys_914.txt"), Ok);
    game.Key(KEY_B);
    WaitForMenu(game);
    game.Screenshot("menu_resumed");
    game.Tap(kLoneStart);
    EXPECT_EQ(Finish(), Mode::Reset);
}

struct NameEntry : testing::Test {
    void Open(Mode form) {
        // The mode must be set before the screen starts, since it decides which name is asked for
        // and where the back key leads.
        systemData->GameMode = form;
        game.Start([] { RunScreen<NameEntryObject>(); });
        game.WaitForFadeIn();
    }

    Harness game;
};

TEST_F(NameEntry, ANameKeepsEightCharactersOrAsManyAsFit) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Bartholomew", "Bartholo"}, {"Éléonore!", "Éléonore"}, {"🐚🐚🐚🐚🐚🐚🐚🐚", "🐚🐚🐚🐚🐚🐚🐚"}};
    // The limit is eight characters, but the storage is counted in bytes. Éléonore takes 10 bytes
    // and fits, while eight shells of 4 bytes each need 32, so only seven, 28 bytes, are kept.
    for (const auto& [typed, kept] : cases) {
        Open(Mode::Reset);
        game.Screenshot("name_empty");
        // An empty name is not accepted, so the form is still open for the typing that follows.
        game.Tap(kNameOk);
        TypeName(game, typed);
        game.Tap(kNameOk);
        game.Finish();
        EXPECT_EQ(systemData->playerName.view(), kept);
        EXPECT_EQ(systemData->GameMode, Mode::Reset);
    }
}

TEST_F(NameEntry, TheProtagonistsNamesAreRefused) {
    const std::pair<Language, std::string_view> cases[] = {
        {kEnglish, "DOVRIC"}, {kGerman, "tamo"}, {kJapanese, "タモ"}};
    Open(Mode::DogName);
    for (const auto& [language, name] : cases) {
        // The form stays open while the language changes, so the refusal has to follow the
        // language of the moment. Upper and lower case make no difference.
        OS_SetLanguage(language);
        TypeName(game, name);
        game.Screenshot(Format("name_ng_%d", language));
        game.Tap(kNameOk);
        game.Frames(1);
        game.Screenshot("name_refused");
        EXPECT_EQ(game.Sprites("/ani/bad_name.png").size(), 1u) << name;
        game.Tap(kAnywhere);
        game.Frames(1);
        // Closing the refusal also empties the name, ready for the next one.
        EXPECT_EQ(game.Text(), "");
    }

    TypeName(game, "Tamo");  // no protagonist's in Japanese
    game.Screenshot("name_typed");
    game.Tap(kNameBox);
    game.Frames(2);
    game.Screenshot("name_editing");
    EXPECT_EQ(game.Text(kSubScreen), "Tamo");
    // Typing into an open edit replaces the old text. Appending would give TamoTamo, which at
    // eight characters would still be accepted.
    game.Type("Tamo");
    game.Tap(kNameOk);
    game.Finish();
    EXPECT_EQ(systemData->dogName, "Tamo");
}

TEST_F(NameEntry, BackingOutChangesOnlyTheMode) {
    const std::pair<Mode, Mode> cases[] = {
        {Mode::Reset, Mode::Title}, {Mode::DogName, Mode::Title}, {Mode::SecretCode, Mode::OmakeMode}};
    for (const auto& [form, next] : cases) {
        Open(form);
        TypeName(game, "Wren");
        game.Key(KEY_B);
        game.Finish();
        EXPECT_EQ(systemData->GameMode, next);
        // The typed name is thrown away, and both names keep their defaults.
        EXPECT_EQ(systemData->playerName, "NoName");
        EXPECT_EQ(systemData->dogName, "Dog");
    }
}

}  // namespace
