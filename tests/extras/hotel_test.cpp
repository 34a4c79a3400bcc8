/*
 * Plays the hotel room by dragging furniture between two sides and reads the result from the saved
 * item lists, the sprites and the sounds. Furnish must come before Enter, which opens the room
 * with what is saved. Icon turns a cell of a side's grid into a point to touch, and Items reads
 * back which pieces that side holds.
 */
#include "src/extras/hotel/hotel_item.h"
#include "tests/extras/side_story_play.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Hotel : SideStoryTest {
    // Items are numbered from 1 and stored from index 0. Furnish only adds; pieces already on a
    // side stay there.
    static void Furnish(HotelSide side, std::initializer_list<int> items) {
        for (const int item : items) SavedItems(side)[item - 1] = 1;
    }

    static std::vector<int> Items(HotelSide side) {
        std::vector<int> items;
        for (int index = 0; index < std::ssize(SavedItems(side)); ++index) {
            if (SavedItems(side)[index]) items.push_back(index + 1);
        }
        return items;
    }

    // Five cells to a row, 60 pixels apart: cell 7 on the side that starts at 424 is column 2 of
    // row 1, at (544, 154). A cell is a place in the grid, not an item number.
    static Point2D Icon(HotelSide side, int cell) {
        return {(side == kDovricSide ? 104 : 424) + cell % 5 * 60, 94 + cell / 5 * 60};
    }
};

TEST_F(Hotel, SharingTheFurnitureOutEndsTheStoryOnce) {
    // The two lists share out items 1 to 30, each once. The first drag below spoils the sharing,
    // and the second completes it.
    Furnish(kDovricSide, {2, 3, 6, 9, 10, 11, 12, 13, 16, 17, 18, 22, 23, 24, 25, 29, 30});
    Furnish(kTamoSide, {1, 4, 5, 7, 8, 14, 15, 19, 20, 21, 26, 27, 28});
    systemData->newHotelMark = true;
    Enter(Mode::HotelRoom);
    EXPECT_FALSE(systemData->newHotelMark);
    game.Screenshot("hotel");

    game.Drag(Icon(kDovricSide, 0), Icon(kTamoSide, 0));
    game.Frames(10);
    game.Screenshot("hotel_swap");
    EXPECT_THAT(game.TakeSounds(), ElementsAre("SE_610", "SE_611"));
    EXPECT_EQ(game.Sprites("/ani/hotel_kemuri.png").size(), 2u);
    EXPECT_TRUE(game.Shows("Like sleeping in a boat"));
    EXPECT_EQ(Satisfaction(kDovricSide), 4);
    EXPECT_EQ(Satisfaction(kTamoSide), 5);

    game.Drag(Icon(kTamoSide, 10), Icon(kDovricSide, 19));
    game.Frames(1 + 30);  // the game state follows in the next frame
    // The mode must hold through the 31st frame and change in the 32nd.
    EXPECT_EQ(systemData->GameMode, Mode::HotelRoom);
    game.Frames(1);
    EXPECT_EQ(systemData->GameMode, Mode::Event);
    WatchEvent(kEventHotelFinished);
    EXPECT_EQ(systemData->GameMode, Mode::MainMenu);

    // A finished room can be entered again, but must not start the event a second time.
    Enter(Mode::HotelRoom);
    game.Tap({190, 545});
    game.WaitForText("Everything in its place");
    game.Screenshot("hotel_finished");
    game.Tap({560, 545});
    game.WaitForText("Best room");
    ExpectStillOpen(Mode::HotelRoom);
}

TEST_F(Hotel, APieceStandsOnItsParentWhileThatIsInTheRoom) {
    Furnish(kDovricSide, {18, 23});  // the teapot and its table
    Enter(Mode::HotelRoom);
    EXPECT_THAT(game.Sprites("/ani/furniture_2.png"), ElementsAre(Rect{214, 371, 28, 28}));

    game.Press(Icon(kDovricSide, 0));
    game.WaitForText("Teapot");
    game.Move(Icon(kDovricSide, 1));
    game.Release();
    game.WaitForText("Tea, on a tea table");
    EXPECT_THAT(Items(kDovricSide), ElementsAre(18, 23));

    // The drag before this one changed the order of the icons, not the owner: cell 0 now holds the
    // table, 23, and that is what moves. The 28 by 28 sprite then comes from furniture_1.png, at a
    // place of its own.
    game.Drag(Icon(kDovricSide, 0), Icon(kTamoSide, 7));
    game.Frames(30);
    EXPECT_THAT(Items(kTamoSide), ElementsAre(23));
    EXPECT_THAT(game.Sprites("/ani/furniture_2.png"), IsEmpty());
    EXPECT_THAT(game.Sprites("/ani/furniture_1.png"),
                ElementsAre(Rect{152, 400, 28, 28}, Rect{526, 384, 44, 44}));
    game.Tap(Icon(kDovricSide, 1));
    game.WaitForText("No survey");
    Leave();
}

TEST_F(Hotel, TheShortestTouchMovesNothing) {
    Furnish(kTamoSide, {4});
    Enter(Mode::HotelRoom);
    game.Press(Icon(kTamoSide, 0));
    game.Release();
    Leave();
    EXPECT_THAT(Items(kTamoSide), ElementsAre(4));
}

TEST_F(Hotel, FaultyScriptsLoseNoFurniture) {
    game.RemoveFile("/script/hotelroom/hintscript.gds");
    // An empty script, one with numbers out of range, and one that adds the same piece forty
    // times. Item 31 lies beyond the 30 of the story, and must survive entering and leaving as
    // well.
    for (const char* script : {"", "AddDovricFurniture 1 100 100 0 1 2147483647 0 -1 -1",
                               "loop 40\nAddDovricFurniture 1 0 0 99 -1 0 0 -1 -1\nend"}) {
        game.WriteScript("/script/hotelroom/hotelscript.gds", script);
        Furnish(kDovricSide, {1, 5, 31});
        Furnish(kTamoSide, {30});
        Enter(Mode::HotelRoom);
        game.Drag(Icon(kDovricSide, 0), Icon(kTamoSide, 0));
        game.Frames(5);
        EXPECT_EQ(game.Text(kSubScreen), "");
        Leave();
        EXPECT_THAT(Items(kDovricSide), ElementsAre(1, 5, 31));
        EXPECT_THAT(Items(kTamoSide), ElementsAre(30));
    }
}

}  // namespace
