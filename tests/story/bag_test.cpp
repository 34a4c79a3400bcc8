/*
 * Drives the bag screen by touch and checks what it leaves in systemData and on the screens. Open
 * starts DoMainMenu, a test then taps buttons or opens a window, and Close presses B and expects
 * to end in the room. A test may open the bag repeatedly, as long as it lets the previous run
 * finish first. The save slots in use, the next mode and the text drawn serve as evidence.
 */
#include <gtest/gtest.h>

#include "src/core.h"
#include "src/flow/runners.h"
#include "src/story/bag/bag_status.h"
#include "tests/harness/harness.h"

namespace {

constexpr Point2D kJournal = {150, 150};
constexpr Point2D kSave = {580, 150};
constexpr Point2D kHotel = {380, 320};
constexpr Point2D kPicture = {540, 320};
constexpr Point2D kParts = {220, 320};
constexpr Point2D kNextPage = {400, 530};
constexpr Point2D kPreviousPage = {180, 530};
// The automatic save that belongs to slot 0; that of slot 1 has the next index, 4.
constexpr int kAutoSlot = 3;

struct Bag : testing::Test {
    Bag() {
        systemData->slotInfo = 4;
        systemData->saveSlot = 0;
        systemData->Puzzle(kPuzzleBeforeAutoSaves).SetCompleted();
    }

    void Open() {
        systemData->GameMode = Mode::MainMenu;
        game.Start(DoMainMenu);
        game.WaitForFadeIn();
    }
    void Close() {
        game.Key(KEY_B);
        game.Finish();
        EXPECT_EQ(systemData->GameMode, Mode::Room);
    }
    void WaitForPage(std::string_view background) {
        game.WaitUntil([&] { return game.Background() == background; });
        game.WaitForFadeIn();
        game.Frames(20);
    }
    void OpenJournal(int entries) {
        // Starts at 2, since the first entry keeps the sample's own text, which one test looks
        // for.
        for (int entry = 2; entry <= entries; ++entry) {
            game.WriteFile(Format("/storytext/t_%d.txt", entry), Format("Title %d.", entry).view());
            game.WriteFile(Format("/storytext/d_%d.txt", entry), Format("Entry %d.", entry).view());
        }
        systemData->SetMemoFlag(entries);
        Open();
        game.Tap(kJournal);
        WaitForPage("/bg/story_memo_index.png");
    }
    void Tap(Point2D at) {
        game.Tap(at);
        game.Frames(1);
    }
    void TapRow(int row) { Tap({400, 140 + 55 * row}); }
    void Swipe(int distance) {
        // A negative y lies above the main screen's top edge, so the swipe stays clear of the rows
        // and page buttons.
        game.Drag({380, -200}, {380 + distance, -200});
        game.Frames(1);
    }

    Harness game;
};

TEST_F(Bag, EachButtonLeadsToItsScreenWithoutSaving) {
    // Without these flags the three side buttons do nothing, as the next test shows.
    for (const int flag : {kFlagDogAvailable, kFlagJigsawAvailable, kFlagHotelAvailable}) {
        systemData->SetBitFlag(flag);
    }
    systemData->newDogMark = systemData->newHotelMark = systemData->newJigsawMark = systemData->newInfoMark =
        true;
    systemData->SetMemoFlag(1);
    systemData->carotTotal = 1234;
    systemData->hintCoins = 101;
    systemData->playTime = 12 * 3600 + 34 * 60;
    for (int part = 0; part < 32; ++part) systemData->SetDogPart(part);

    const std::pair<Point2D, Mode> ways[] = {
        {{380, 470}, Mode::CharmBoxMode}, {kHotel, Mode::HotelRoom}, {{300, 120}, Mode::InfoMode},
        {kPicture, Mode::JigsawNew},      {kParts, Mode::RobotDog},  {{450, 170}, Mode::Jiten},
    };
    for (const auto& [at, mode] : ways) {
        // Set anew for each way, so the expectations below prove that leaving by any of these
        // buttons clears them.
        systemData->playFollowUpEvent = true;
        systemData->roomEnterSound = 51;
        Open();
        game.Screenshot("bag_full");
        game.Tap(at);
        game.Finish();
        EXPECT_EQ(systemData->GameMode, mode);
        EXPECT_EQ(systemData->nextGameMode, Mode::JitenQuestion);
        EXPECT_EQ(systemData->roomEnterSound, kNoSound);
        EXPECT_FALSE(systemData->playFollowUpEvent);
    }
    EXPECT_FALSE(systemData->saveIndex.used[kAutoSlot]);
}

TEST_F(Bag, SideStoriesWaitForTheirFlagsAndClosingSaves) {
    OS_SetLanguage(kFrench);
    Open();
    game.Screenshot("bag_french");
    // None of these may leave the bag: had one done so, Close would not end in the room.
    for (const Point2D at : {kHotel, kPicture, kParts}) game.Tap(at);
    Close();
    EXPECT_TRUE(systemData->saveIndex.used[kAutoSlot]);
}

TEST_F(Bag, JapaneseAndKoreanHaveLayoutsOfTheirOwn) {
    struct Case {
        Language language;
        int closeX, solvedY, foundY, hourX, minuteX;
    };
    const Case cases[] = {{kEnglish, 489, 156, 331, 481, 581},
                          {kJapanese, 526, 131, 306, 479, 591},
                          {kKorean, 526, 156, 331, 474, 611}};
    const auto places = [&](std::string_view sheet) {
        std::vector<Point2D> origins;
        for (const Rect area : game.Sprites(Format("/ani/%s.png", sheet))) origins.push_back(area.Origin());
        return origins;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        OS_SetLanguage(c.language);
        Open();
        EXPECT_THAT(places("mm_btn_tojiru"), testing::ElementsAre(Point2D{c.closeX, 446}));
        // The sheet may draw other digits too, so these origins need only be among them. Japanese
        // has both numbers 25 pixels higher.
        EXPECT_THAT(places("status_number2"),
                    testing::IsSupersetOf({Point2D{226, c.solvedY}, Point2D{226, c.foundY}}));
        EXPECT_THAT(places("status_number"),
                    testing::IsSupersetOf({Point2D{c.hourX, 369}, Point2D{c.minuteX, 369}}));
        Close();
    }
}

TEST_F(Bag, ReturningToTheTitleAsksAndSavesNothing) {
    Open();
    game.Tap({90, 30});
    game.WaitForText("Return to the title?");
    game.Frames(2);
    // With the order reversed, min picks the greatest x, which is the button on the right and
    // confirms.
    game.Tap(std::ranges::min(game.Sprites("/ani/common_buttons.png"), std::greater(), &Rect::x).Center());
    game.Finish();
    EXPECT_EQ(systemData->GameMode, Mode::Reset);
    EXPECT_TRUE(systemData->skipLogo);
    EXPECT_FALSE(systemData->saveIndex.used[kAutoSlot]);
}

TEST_F(Bag, TheMemoAndTheOptionsOpenOverIt) {
    Open();
    for (const Point2D at : {Point2D{150, 470}, {675, 30}}) {
        game.Tap(at);
        game.Frames(60);
        game.Screenshot(Format("bag_window_%d", at.x));
        // An open window takes over the system layer, and B gives the game layer back while the
        // bag stays open.
        EXPECT_EQ(GX_GetLayer(), LAYER_SYSTEM);
        game.Key(KEY_B);
        game.Frames(60);
        EXPECT_EQ(GX_GetLayer(), LAYER_GAME);
    }
    Close();
}

TEST_F(Bag, ASaveByHandStandsInTheRoomAndIsNotRepeated) {
    systemData->carotTotal = 77;
    Open();
    game.Tap(kSave);
    WaitForPage("/bg/filesave_bg.png");
    game.Screenshot("bag_save");
    // This point lies on slot 1, as the checks below confirm.
    game.Tap({300, 300});
    WaitForPage("/bg/new_bag.png");
    EXPECT_EQ(systemData->GameMode, Mode::MainMenu);
    EXPECT_EQ(systemData->saveSlot, 1);
    Close();
    // The save by hand has just been made, so closing adds no automatic one for slot 1.
    EXPECT_FALSE(systemData->saveIndex.used[kAutoSlot + 1]);

    // With the state wiped first, the 77 can only come from the save, and the mode shows that it
    // resumes in the room although it was made in the bag.
    systemData->Init();
    game.Run([] { EXPECT_TRUE(systemData->DoLoad(1)); });
    EXPECT_EQ(systemData->GameMode, Mode::Room);
    EXPECT_EQ(systemData->carotTotal, 77);
}

TEST_F(Bag, BackingOutOfTheSaveListIsNoSave) {
    Open();
    game.Tap(kSave);
    WaitForPage("/bg/filesave_bg.png");
    game.Key(KEY_B);
    WaitForPage("/bg/new_bag.png");
    Close();
    EXPECT_FALSE(systemData->saveIndex.used[0]);
    // Nothing was saved by hand, so closing still makes the automatic save.
    EXPECT_TRUE(systemData->saveIndex.used[kAutoSlot]);
}

TEST_F(Bag, TheJournalOpensAtItsNewestPageAndWrapsAround) {
    constexpr std::string_view kFirstEntry = "For forty years";
    // An index page holds six entries, so eight fill the first page and leave 7 and 8 on the
    // second, where the journal opens.
    OpenJournal(8);
    game.Screenshot("journal_guide");
    EXPECT_TRUE(game.Shows("Title 7.Title 8."));
    // Row 2 of this page would be entry 9, which does not exist.
    TapRow(2);
    EXPECT_EQ(game.Text(kSubScreen), "");
    TapRow(1);
    EXPECT_TRUE(game.Shows("Entry 8."));

    // Sixteen pixels are too few to turn an entry.
    Swipe(16);
    EXPECT_TRUE(game.Shows("Entry 8."));
    // From the last entry a swipe to the right goes on to the first and its page, and the swipe
    // back returns.
    Swipe(100);
    game.Frames(30);
    game.Screenshot("journal_entry");
    EXPECT_TRUE(game.Shows(kFirstEntry) && game.Shows("Title 6.") && !game.Shows("Title 7."));
    Swipe(-100);
    EXPECT_TRUE(game.Shows("Entry 8.") && !game.Shows(kFirstEntry));
    Tap(kNextPage);
    EXPECT_TRUE(game.Shows(kFirstEntry));
    // Goes back from the first page to the last, whose first entry is 7.
    Tap(kPreviousPage);
    EXPECT_TRUE(game.Shows("Entry 7."));
}

TEST_F(Bag, TheJournalIsNewUntilEveryEntryIsRead) {
    OpenJournal(2);
    TapRow(0);
    EXPECT_FALSE(systemData->MemoNew(1));
    EXPECT_TRUE(systemData->newMemoMark);
    TapRow(1);
    EXPECT_FALSE(systemData->newMemoMark);
    game.Key(KEY_B);
    WaitForPage("/bg/new_bag.png");
    EXPECT_FALSE(game.Shows("Entry 2.") || game.Shows("Title 2."));
    Close();
}

TEST_F(Bag, AnEmptyJournalShowsNothing) {
    systemData->memoPages = 0;
    OpenJournal(0);
    Tap(kNextPage);
    Tap(kPreviousPage);
    Swipe(-100);
    TapRow(0);
    EXPECT_EQ(game.Text(kMainScreen) + game.Text(kSubScreen), "");
}

TEST(BagMedal, FollowsTheCoinsHeld) {
    // The pairs stand on both sides of each limit, whose upper end is included: 30 coins still
    // give medal 1, and 31 give 2.
    const std::pair<int, int> medals[] = {{30, 1}, {31, 2}, {50, 2},  {51, 3},
                                          {80, 3}, {81, 4}, {100, 4}, {101, 5}};
    for (const auto& [coins, medal] : medals) EXPECT_EQ(MedalForHintCoins(coins), medal) << coins;
}

}  // namespace
