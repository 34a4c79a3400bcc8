/*
 * Follows a charm from its tag to the save. The reader waits for a tag, whose bytes name an item
 * and through it a charm; a new charm brings points, is saved if there is a game to save, and
 * appears in the box and the history. The tests run one mode of the main loop at a time and
 * present sample tags by name, read by the phone or by the accessory. Owned charms live in
 * systemData, and nextGameMode decides where the box leads back to and which slot is saved. The
 * last two tests check the tag's bytes without opening a screen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "src/core.h"
#include "src/extras/charm/charm_tag.h"
#include "src/extras/charm/tag_key.h"
#include "src/flow/main_loop.h"
#include "src/state/param.h"
#include "tests/fixtures/full_disk.h"
#include "tests/harness/build_directory.h"
#include "tests/harness/harness.h"

namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr Point2D kRead = {384, 420};
constexpr Point2D kToAccessory = {620, 250};
constexpr Point2D kHistory = {180, 505};
constexpr Point2D kNextPage = {620, 420};
constexpr Point2D kPreviousPage = {145, 420};
constexpr int kBell = 5;
constexpr int kSavedNoticeFrames = 60;

struct Charms : testing::Test {
    void Enter(Mode mode) {
        systemData->GameMode = mode;
        game.Start(MainLoop);
        game.WaitForFadeIn();
    }
    void Leave() {
        game.Key(KEY_B);
        game.Finish();
    }
    void Dismiss(std::string_view message) {
        game.WaitForText(message);
        game.Tap({kCenterX, GetDialogY() + 160});
        game.Frames(20);
    }
    void StartReading() {
        game.Tap(kRead);
        game.WaitForText("Waiting");
    }
    void Present(const std::string& tag) {
        // Compares the file name without its extension. A name that matches no file presents
        // nothing, and the reader goes on waiting.
        for (const auto& file : std::filesystem::directory_iterator(BuildDirectory() / "sample/tags")) {
            if (file.path().stem() != tag) continue;
            ASSERT_TRUE(game.Activity().Tags().Present(file.path()));
        }
    }
    void ReadNewCharm(const std::string& tag) {
        StartReading();
        game.Screenshot("reading_" + tag);
        Present(tag);
        game.WaitForText("A new charm");
        game.Frames(1);
        game.Screenshot("new_charm");
        Dismiss("A new charm");
        Dismiss("You receive 20 charm points");
    }

    Harness game;
};

TEST_F(Charms, TheBoxShowsAnOwnedCharmUntilAnotherCellOrItsOwnIsTapped) {
    constexpr Point2D kFirstCell = {174, 128}, kFifthCell = {598, 128}, kEmptyCell = {333, 419};
    for (const int charm : {1, 2, 3, 4}) systemData->secretCoinCharms.Set(charm);
    for (const int charm : {1, kBell, 6, 7, 8, 9, 10}) systemData->tagCharms.Set(charm);
    systemData->charmPoints = 240;
    Enter(Mode::CharmBoxMode);
    game.Frames(25);
    game.Screenshot("box_summary");
    game.TakeSounds();

    game.Tap(kEmptyCell);
    EXPECT_THAT(game.TakeSounds(), IsEmpty());
    game.Tap(kFirstCell);
    game.Frames(1);
    game.Screenshot("box_details");
    EXPECT_TRUE(game.Shows("Cockle shell") && game.Shows("No. 01"));
    // Rewritten while the box is open: the label is read again for the next charm, and the number
    // goes in as text, with its leading zero.
    game.WriteFile("/stext/sys_310.txt", "Charm %s");
    game.Tap(kFifthCell);
    game.Frames(1);
    EXPECT_TRUE(game.Shows("Charm 05"));
    EXPECT_TRUE(game.Shows("Fog bell") && !game.Shows("Cockle shell"));
    EXPECT_THAT(game.Sprites("/ani/charmbox_mark.png"), IsEmpty());

    // The details close at a second tap on their own cell and at a tap on an empty one. The last
    // tap of each pass opens them again, and the paging below needs that for its cursor.
    for (const Point2D at : {kFifthCell, kEmptyCell}) {
        game.Tap(at);
        game.Frames(1);
        EXPECT_EQ(game.Text(kSubScreen), "");
        game.Tap(kFifthCell);
    }

    // Both buttons wrap, and the cursor stays on its charm's page.
    for (const Point2D button : {kPreviousPage, kNextPage}) {
        // There are three pages, so the third step in either direction is back on the cursor's.
        for (const size_t cursors : {0, 0, 1}) {
            game.Tap(button);
            game.Frames(1);
            EXPECT_EQ(game.Sprites("/ani/charmbox_cursol.png").size(), cursors);
        }
    }
}

TEST_F(Charms, OnlyTheJapaneseBoxLeadsToTheReader) {
    constexpr Point2D kReadButton = {180, 500};
    for (const auto& [from, back] :
         {std::pair{Mode::SecretMenu, Mode::SecretMenu}, {Mode::Room, Mode::MainMenu}}) {
        systemData->nextGameMode = from;
        Enter(Mode::CharmBoxMode);
        game.Tap(kReadButton);
        Leave();
        EXPECT_EQ(systemData->GameMode, back);
    }
    OS_SetLanguage(kJapanese);
    Enter(Mode::CharmBoxMode);
    game.Screenshot("box_japanese");
    game.Tap(kReadButton);
    game.Finish();
    EXPECT_EQ(systemData->GameMode, Mode::NFCReadMode);
}

TEST_F(Charms, EitherMethodGivesACharmOnceAndTheHistoryListsIt) {
    // The star carries a reading above it, and the harness gives the reading first: star★.
    game.WriteFile("/storytext/charm_6.txt", "Harbour [★/star] lamp");
    Enter(Mode::NFCReadMode);
    game.Tap(kHistory);  // not there yet
    ReadNewCharm("bell");
    game.Screenshot("reader");
    game.Tap(kToAccessory);
    ReadNewCharm("lamp");
    game.Screenshot("reader_accessory");
    EXPECT_EQ(GX_GetLayer(), LAYER_GAME);

    for (const auto& [tag, message] :
         {std::pair{"bell_again", "read this tag before"}, {"foreign", "no charm tag"}}) {
        StartReading();
        Present(tag);
        Dismiss(message);
    }
    // Two new charms at 20 points each. The tag read before and the foreign one add nothing.
    EXPECT_EQ(systemData->charmPoints, 40);
    // One for each read since the switch to the accessory: the lamp, the second bell and the
    // foreign tag.
    EXPECT_EQ(game.Activity().CallCount("K7TOUCH_End"), 3);
    // Without a saved game, a new charm must not create one.
    EXPECT_TRUE(systemData->saveIndex.NoSaves());

    game.Tap(kHistory);
    game.Finish();
    ASSERT_EQ(systemData->GameMode, Mode::NFCHistoryMode);
    EXPECT_EQ(game.Activity().CallCount("NFC_Release"), 1);
    Enter(Mode::NFCHistoryMode);
    game.Screenshot("history");
    EXPECT_TRUE(game.Shows("Fog bell"));
    EXPECT_TRUE(game.Shows("Harbour star★ lamp")) << "with the ruby over its star";
    Leave();
    EXPECT_EQ(systemData->GameMode, Mode::NFCReadMode);
}

TEST_F(Charms, ANewCharmIsSavedInTheRightSlotAndOnlyASaveIsAnnounced) {
    struct Case {
        std::string tag;
        int charm;
        Mode from;
        int slot;
    };
    systemData->autoSaveAllowed = true;
    systemData->Puzzle(kPuzzleBeforeAutoSaves).bits = 0xFF;
    ASSERT_TRUE(systemData->DoSave(1, true));

    // From the secret menu the charm goes into slot 1, saved above, and from the room into slot 4.
    for (const Case& c : {Case{"bell", kBell, Mode::SecretMenu, 1}, Case{"lamp", 6, Mode::Room, 4}}) {
        systemData->nextGameMode = c.from;
        Enter(Mode::NFCReadMode);
        ReadNewCharm(c.tag);
        game.WaitForText("Saving");
        EXPECT_THAT(game.TakeSounds(), Contains("SE_005"));
        // After 59 frames the notice is still up. The key then falls in the first frame without it
        // and must not be lost.
        game.Frames(kSavedNoticeFrames - 1);
        EXPECT_THAT(game.Sprites("/ani/load_win.png"), Not(IsEmpty()));
        game.Key(KEY_B);  // in the first frame after the notice, which takes it away
        EXPECT_THAT(game.Sprites("/ani/load_win.png"), IsEmpty());
        game.Finish();
        EXPECT_EQ(systemData->GameMode, Mode::CharmBoxMode);

        systemData->tagCharms = {};
        ASSERT_TRUE(systemData->DoLoad(c.slot));
        EXPECT_TRUE(systemData->tagCharms.Test(c.charm));
        EXPECT_EQ(systemData->GameMode, Mode::Room);
    }

    Enter(Mode::NFCReadMode);
    StartReading();
    Present("shell");
    Dismiss("A new charm");
    // The disk fills up between the two dialogs, because the save follows the second. When it
    // fails, a toast takes the place of the notice.
    const FullDisk full(0, SIG_IGN);
    Dismiss("You receive");
    EXPECT_FALSE(game.Shows("Saving"));
    EXPECT_EQ(game.Activity().Toasts().size(), 1u);
}

TEST_F(Charms, ACancelledReadSaysNothingAndTheCautionPausesTheReader) {
    Enter(Mode::NFCReadMode);
    StartReading();
    game.Tap({384, 850});
    game.WaitForText("out of its case");
    EXPECT_FALSE(game.Activity().Tags().Waiting());
    Dismiss("out of its case");
    EXPECT_TRUE(game.Activity().Tags().Waiting());

    // The first B ends the read without a message, and the one in Leave then closes the screen.
    game.Key(KEY_B);
    game.Frames(25);
    EXPECT_FALSE(game.Activity().Tags().Waiting());
    Leave();
    EXPECT_EQ(systemData->GameMode, Mode::CharmBoxMode);
}

TEST_F(Charms, EachTroubleHasItsMessage) {
    Enter(Mode::NFCReadMode);
    const std::pair<int, std::string_view> phone[] = {{3, "could not be read"},
                                                      {5, "cannot read tags"},
                                                      {6, "Tag reading is switched off"},
                                                      {2, "no charm tag"}};
    for (const auto& [state, message] : phone) {
        game.Activity().Answer("NFC_GetState", state);
        game.Tap(kRead);
        Dismiss(message);
    }
    // The state still answers 2, yet the message is another, so support is checked before the
    // state.
    game.Activity().Answer("NFC_CheckSupported", false);
    game.Tap(kRead);
    Dismiss("cannot read tags");

    game.Tap(kToAccessory);
    game.Activity().Answer("K7TOUCH_Start", false);
    // The numbers are looked up per method: 5 and 6 have other messages here than on the phone.
    const std::pair<int, std::string_view> accessory[] = {
        {5, "cannot use the accessory"}, {6, "wireless is switched off"}, {8, "lost touch"}};
    for (const auto& [state, message] : accessory) {
        game.Activity().Answer("K7TOUCH_GetState", state);
        game.Tap(kRead);
        Dismiss(message);
    }
    EXPECT_EQ(systemData->GetCharmCount(), 0);
}

TEST_F(Charms, TheHistorySurvivesAnEmptyAndAnOverlongCharmList) {
    game.MayLack("charm_");
    systemData->tagCharms.bytes.fill(0xFF);
    // With none listed, the key is held for 0 frames and the screen just has to open and close.
    // With 70, it scrolls for 840 frames and must end at charm 63, although the bits of all are
    // set.
    for (const int listed : {0, 70}) {
        std::string script = "SetTopSecretPoint 0 0\n";
        for (int charm = 1; charm <= listed; ++charm) {
            script += Format("SetCharmPoint %d 1 %d\n", charm, charm);
        }
        game.WriteScript("/script/charm/charmscript.gds", script);
        game.WriteFile("/storytext/charm_63.txt", "The last");
        game.WriteFile("/storytext/charm_64.txt", "One too many");
        // Made anew after the script has been written, so that it takes its charm list from there.
        paramManager = std::make_unique<ParamObject>();

        Enter(Mode::NFCHistoryMode);
        game.HoldKeys(KEY_DOWN);
        game.Frames(listed * 12);
        game.HoldKeys(0);
        game.Frames(12);
        EXPECT_EQ(game.Shows("The last"), listed > 0);
        EXPECT_FALSE(game.Shows("One too many"));
        Leave();
    }
}

// Tags that have been handed out must go on working. These keys were worked out by hand from the seed
// masks and the table of bit places, not by the code that builds or reads the tags.
TEST(CharmTag, TheKeyOfEachSeedIsFixed) {
    const struct {
        std::array<uint8_t, 3> seed;
        uint8_t key;
    } cases[] = {
        {{0x5D, 0xA3, 0x6E}, 0x00}, {{0x5A, 0xA3, 0x6E}, 0x88}, {{0x00, 0x00, 0x00}, 0xEC},
        {{0xFF, 0xFF, 0xFF}, 0xC8}, {{0x12, 0x34, 0x56}, 0x3C}, {{0xA2, 0x5C, 0x91}, 0xFE},
        {{0xC7, 0x0E, 0x39}, 0xE5}, {{0x3C, 0x91, 0xE7}, 0x35}, {{0x80, 0x40, 0x20}, 0xCA},
        {{0x69, 0x0F, 0xD4}, 0xBE}, {{0x24, 0xB6, 0x7A}, 0xE0}, {{0xE1, 0x58, 0x03}, 0x21},
    };
    for (const auto& test : cases) EXPECT_EQ(CharmTagKey(test.seed), test.key) << &test - cases;
}

TEST_F(Charms, ATagReadsAsTheCharmOfItsItem) {
    // Item 1005, which the sample gives the charm of the bell, behind the seeds 12 34 56 and C7 0E 39.
    const TagData phone = {0x02, 0x65, 0x6E, 0x12, 0x34, 0x56, 0x3C, 0x3C, 0x3F, 0x29};
    // The accessory's data has six more bytes in front, which belong to the NDEF block and the
    // record's header. With key E5 the last four bytes come to the same 00 00 03 ED.
    const TagData accessory = {0x03, 0x19, 0xD1, 0x01, 0x15, 0x54, 0x02, 0x65,
                               0x6E, 0xC7, 0x0E, 0x39, 0xE5, 0xE5, 0xE8, 0xD2};
    EXPECT_EQ(CharmOnTag(phone, TagMethod::Phone), kBell);
    EXPECT_EQ(CharmOnTag(accessory, TagMethod::Accessory), kBell);
    // The seed and the item sit six bytes further on in the accessory's layout, so the wrong
    // method finds no charm.
    EXPECT_EQ(CharmOnTag(phone, TagMethod::Accessory), 0);

    TagData next = phone;
    next[9] += 1;  // item 1006
    EXPECT_EQ(CharmOnTag(next, TagMethod::Phone), kBell + 1);
    TagData unknown = phone;
    unknown[6] += 1;  // item 0x010003ED, which the sample lacks
    EXPECT_EQ(CharmOnTag(unknown, TagMethod::Phone), 0);
}

}  // namespace
