// The sample's story, off its main road.
#include <regex>
#include <set>

#include "platform/display/char_canvas.h"
#include "src/extras/jigsaw/jigsaw.h"
#include "src/flow/runners.h"
#include "src/state/hotel_satisfaction.h"
#include "tests/flow/story_player.h"
#include "tests/story/event_play.h"
#include "tests/story/start_menu_play.h"

namespace {

using enum Place;

constexpr int kKeepersPuzzles = 7;
constexpr Point2D kBagButton = {650, 50};

// Sets up a new game in slot 0, starts the game's own loop and reads the opening, so that each
// test begins in the first room with the player free to act. The helpers for the side stories
// start from the open bag and end there, which lets a test call them one after another.
struct Story : testing::Test {
    Story() {
        systemData->saveSlot = 0;
        systemData->slotInfo = kFirstRoom;
        // This leaves the automatic save's slot unused, which the first test relies on.
        systemData->DoSave(0, false);
        systemData->currentRoom = kFirstRoom;
        systemData->GameMode = Mode::Room;
        RunScript("/script/story.gds");
        game.Start([] {
            // Chooses anew from GameMode whenever DoRoom or MainLoop returns.
            for (;;) systemData->GameMode == Mode::Room ? DoRoom() : MainLoop();
        });
        player.ReadOn();
    }

    // From the bag, through any introduction.
    void Open(Point2D button, int overlay) {
        game.Tap(button);
        player.ReadUntil([&] { return overlayLayer->Type() == overlay; });
        game.WaitForFadeIn();
    }
    void ReadToBag() {
        player.ReadUntil([] { return overlayLayer->Type() == kOverlayBag; });
        game.WaitForFadeIn();
    }

    void FinishDog() {
        Open({220, 310}, kOverlayRobotDog);
        // Parts count from 1 and their flags from 0, so part 3 is in place once GetSetDogPart(2)
        // holds. A part of 0 means that none is left and ends the loop.
        while (const int part = systemData->GetDogPart(0)) {
            game.Tap({186, 466});
            game.WaitUntil([&] { return systemData->GetSetDogPart(part - 1); });
            game.Frames(30);
        }
        player.ReadUntil([] { return systemData->GameMode == Mode::DogName; });
        game.WaitForFadeIn();
        game.Key(KEY_B);
        ReadToBag();
    }

    void FinishJigsaw() {
        constexpr RowsOfFive kBoard = {{204, 162}, {90, 90}};
        constexpr RowsOfFive kTray = {{186, 681}, {98, 98}};
        Open({540, 320}, kOverlayJigsaw);
        for (int piece = 0; piece < kJigsawPieces; ++piece) {
            // trayPlace tells where in the tray a piece lies; on the board, a piece's place is its
            // own number.
            game.Drag(kTray[trayPlace[piece]], kBoard[piece]);
            game.Frames(10);
            // Each tap is a quarter turn: a piece that starts at 270 needs one, at 90 three, at 0
            // none. An angle that is no multiple of 90 would never end the loop.
            for (int angle = startAngle[piece]; angle % 360 != 0; angle += 90) {
                game.Tap(kBoard[piece]);
                game.Frames(10);
            }
        }
        ReadToBag();
    }

    // One piece to a visit, so that the icons are always in the order of their numbers.
    void FinishHotel() {
        constexpr int kLastCell = 19;
        // The numbers of the items that belong in hotelItemsTamo; the rest belong in
        // hotelItemsDovric.
        const std::set<int> tamos = {2, 4, 5, 7, 8, 14, 15, 19, 20, 21, 27, 28};
        const auto icon = [](bool tamo, int cell) {
            // Five cells to a row, 60 apart: cell 19 is column 4 of row 3, so (664, 274) on the
            // tamo side and (344, 274) on the other.
            return Point2D{(tamo ? 424 : 104) + cell % 5 * 60, 94 + cell / 5 * 60};
        };
        // A pass stops when the receiving room is full. The second pass makes space there, and the
        // third moves what the first had to leave.
        for (const bool fromTamo : {true, false, true}) {
            const HotelItems& room = fromTamo ? systemData->hotelItemsTamo : systemData->hotelItemsDovric;
            const HotelItems& other = fromTamo ? systemData->hotelItemsDovric : systemData->hotelItemsTamo;
            // The cell counts the items met so far that stay, as those moved away no longer take
            // up a place. With items 1, 2 and 3 in the tamo room, 1 leaves from cell 0, 2 stays,
            // and 3 leaves from cell 1. At most 19 items in the other room keep its last cell free
            // for the drop.
            for (int item = 1, cell = 0; item <= std::ssize(room) && CountHotelItems(other) <= kLastCell;
                 ++item) {
                if (!room[item - 1]) continue;
                if (tamos.contains(item) == fromTamo) {
                    ++cell;
                    continue;
                }
                Open({380, 320}, kOverlayHotel);
                game.Drag(icon(fromTamo, cell), icon(!fromTamo, kLastCell));
                game.Frames(40);
                // Once all is sorted, the game goes on by itself; until then the key closes the
                // hotel.
                if (!systemData->FinishedHotelRoom()) game.Key(KEY_B);
                ReadToBag();
            }
        }
    }

    Harness game;
    StoryPlayer player{game, "story"};
};

TEST_F(Story, APuzzleLeftForLaterKeepsItsGateShutAndIsOfferedAgain) {
    player.LeaveForLater(23);
    EXPECT_FALSE(systemData->Puzzle(23).Solved());
    // The gate shows in the missing move icon: without it there is no way out of the room.
    EXPECT_TRUE(game.Sprites("/ani/movemode.png").empty());
    EXPECT_FALSE(systemData->saveIndex.used[AutoSaveSlot(0)]);

    player.Solve({23});
    EXPECT_TRUE(systemData->saveIndex.used[AutoSaveSlot(0)]);
    player.Walk({Green});
}

// Whatever can be passed by is, and is then fetched from the keeper.
TEST_F(Story, AllItsPuzzlesEarnEnoughToFinishTheSideStories) {
    player.picksLast = true;
    player.Solve({23});
    player.Walk({Green, Harbour, Green, Inn});
    // The inn offers 25 after 39 has been solved on the green, hence the way there and back.
    EXPECT_THAT(player.EventsInRoom(), testing::Not(testing::Contains(25))) << "before the letter";
    player.Walk({Green});
    player.Solve({39});
    player.Walk({Inn});
    player.Solve({25, 2, 1, 45, 84});
    player.Walk({Green, Harbour});
    player.Solve({42, 8, 15, 14, 96, 3, 60, 80});
    player.Walk({Yard});
    player.Solve({10});
    player.Walk({TideRoom});
    player.Solve({44, 9});
    player.Walk({Yard, Hut});

    ASSERT_EQ(systemData->GetUnsolvedNumber(), kKeepersPuzzles);
    for (int i = 0; i < kKeepersPuzzles; ++i) player.SolveFromCabinet();
    // The Solve calls above name 18 puzzles and the cabinet gives 7; the total holds one more than
    // these.
    EXPECT_EQ(systemData->GetSolvedNumber(), 26) << "all but the last";

    game.Tap(kBagButton);
    start_menu::WaitForScreen(game, "new_bag");
    player.Screenshot("bag");
    FinishDog();
    FinishJigsaw();
    FinishHotel();
    for (const int event : {kEventDogFinished, kEventJigsawFinished, kEventHotelFinished}) {
        EXPECT_TRUE(systemData->EventViewed(event)) << event;
    }

    // With no puzzle left in the village, people chat, and the dog finds things.
    game.Key(KEY_B);
    player.ReadOn();
    player.Walk({Yard});
    // Walk needs an exit to the next room, so the green comes twice, on the way to the inn and
    // back.
    for (const Place place : {Harbour, Green, Inn, Green, Causeway}) {
        player.Walk({place});
        // The list is taken on entering, while Touch looks each event up again and stops the test
        // if it has gone.
        for (const int event : player.EventsInRoom()) {
            player.Touch(event);
            player.ReadOn();
        }
    }
    EXPECT_GT(systemData->dogCount, 0);
}

using StoryTexts = EventTest;

TEST_F(StoryTexts, EveryPageFitsTheWindow) {
    // Matches names such as e12_t3.txt; other files in the directory are skipped.
    const std::regex spoken(R"(e\d+_t\d+\.txt)");
    const std::regex pageBreak("@p@c");
    std::set<std::string> pages;
    for (const std::filesystem::path& file :
         std::filesystem::directory_iterator(game.Package() / "data/etext")) {
        if (!std::regex_match(file.filename().string(), spoken)) continue;
        const std::string text = ReadTextFile(file);
        // The -1 asks for what lies between the breaks, so "a@p@cb" gives "a" and "b". The set
        // drops repeated pages.
        pages.insert(std::sregex_token_iterator(text.begin(), text.end(), pageBreak, -1), {});
    }
    // Without this, an empty directory would pass, as the loop below would check nothing.
    ASSERT_GT(pages.size(), 100u);

    for (const std::string& page : pages) {
        WriteText(0, page);
        Play("TextWindow 0");
        Await("");
        const Rect window = game.Sprites("/ani/event_window_1.png").at(0);
        const auto sticksOut = [&](const CanvasGlyph& glyph) {
            return glyph.y + glyph.size > window.y + window.h || glyph.x + glyph.width > window.x + window.w;
        };
        const auto breaksBadly = [](const CanvasGlyph& glyph, const CanvasGlyph& next) {
            // A greater y means that a new line starts between the two glyphs. Neither ’ nor “ may
            // end a line, parted from what follows it.
            return next.y > glyph.y && (glyph.text == "’" || glyph.text == "“");
        };
        const auto glyphs = G2D_GetCanvasGlyphs(kMainScreen);
        EXPECT_TRUE(std::ranges::none_of(glyphs, sticksOut)) << page;
        EXPECT_TRUE(std::ranges::adjacent_find(glyphs, breaksBadly) == glyphs.end()) << page;
        Dismiss("");
        game.Finish();
    }
}

}  // namespace
