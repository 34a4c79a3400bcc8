/*
 * Plays the robot dog's screen through SideStoryTest: the parts go into systemData first, Enter
 * opens the screen, and Fit taps a place in the bar and waits until that part counts as fitted.
 * Ids in the bar count from 1, the fitted flags from 0. A fitted part leaves the bar and the later
 * ones move up, so repeated fits at place 0 use up the whole bar.
 */
#include "tests/extras/side_story_play.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct RobotDog : SideStoryTest {
    static Point2D BarPlace(int place) { return {186 + place * 80, 466}; }

    // Answers the frames from the tap until the part is fitted.
    int Fit(int place) {
        // Read before the tap, because the place may hold another part once this one has gone.
        const int part = systemData->GetDogPart(place) - 1;
        game.Tap(BarPlace(place));
        game.Frames(1);
        EXPECT_THAT(game.Sprites("/ani/dog_btn.png"), IsEmpty())
            << "the way back rests while a part is fitted";
        const int start = FrameClock;
        game.WaitUntil([&] { return systemData->GetSetDogPart(part); });
        return FrameClock - start;
    }
};

TEST_F(RobotDog, TheTwentiethPartEndsTheStoryOnceAndAsksForAName) {
    for (int id = 1; id <= 20; ++id) systemData->AddDogPart(id);
    systemData->newDogMark = true;
    Enter(Mode::RobotDog);
    EXPECT_FALSE(systemData->newDogMark);
    for (int fitted = 0; fitted < 19; ++fitted) {
        if (fitted == 9) game.Screenshot("dog_half");
        Fit(0);
    }
    game.TakeSounds();
    Fit(0);
    EXPECT_THAT(game.TakeSounds(), ElementsAre("SE_620", "SE_621", "SE_622"));
    // The last fit is followed by a pause: after 99 more frames the screen is still there, and the
    // 100th hands over to the event.
    game.Frames(99);
    EXPECT_EQ(systemData->GameMode, Mode::RobotDog);
    game.Frames(1);
    EXPECT_EQ(systemData->GameMode, Mode::Event);
    WatchEvent(kEventDogFinished);
    EXPECT_EQ(systemData->GameMode, Mode::DogName);
    game.WaitForFadeIn();
    game.Screenshot("dog_naming");
    Leave();
}

TEST_F(RobotDog, TheFinishedDogShowsItsNameAndItsFinds) {
    for (int part = 0; part < 20; ++part) systemData->SetDogPart(part);
    systemData->SetEventViewed(kEventDogFinished);
    systemData->SetDogName("Sprocket");
    systemData->dogCount = 7;
    Enter(Mode::RobotDog);
    game.Screenshot("dog_finished");
    EXPECT_EQ(game.Background(), "/bg/robodog_bg2.png");
    EXPECT_TRUE(game.Shows("Sprocket"));
    EXPECT_EQ(game.Sprites("/ani/artmode_num.png").size(), 3u);
    EXPECT_THAT(game.Sprites("/ani/dogp.png"), IsEmpty());
    ExpectStillOpen(Mode::RobotDog);
}

TEST_F(RobotDog, TheSixthPartMovesIntoTheBar) {
    for (int id = 1; id <= 6; ++id) systemData->AddDogPart(id);
    Enter(Mode::RobotDog);
    EXPECT_EQ(game.Sprites("/ani/dog_arrow.png").size(), 1u);
    Fit(2);
    game.Frames(1);
    EXPECT_EQ(game.Sprites("/ani/dog_btn.png").size(), 1u);
    EXPECT_THAT(game.TakeSounds(), ElementsAre("SE_620", "SE_621", "SE_623"));
    EXPECT_THAT(game.Sprites("/ani/dog_arrow.png"), IsEmpty());
    // Parts 1, 2, 4, 5 and 6 remain, so part 6 now lies in place 4, whose tap point (506, 466) is
    // inside this rectangle.
    EXPECT_THAT(game.Sprites("/ani/dogi_6.png"), ElementsAre(Rect{464, 436, 60, 60}));

    Fit(0);
    game.TakeSounds();
    // Four parts are left, in places 0 to 3, so place 4 is empty.
    game.Tap(BarPlace(4));
    game.Frames(2);
    EXPECT_THAT(game.TakeSounds(), IsEmpty());
    Leave();
}

TEST_F(RobotDog, ShortFlightsAndStrangePartsAreHarmless) {
    game.WriteScript("/script/dog/dogscript.gds",
                     "AddDogPart 1 0 0 0 300 430\nAddDogPart 2 0 0 0 300 286\n"
                     "AddDogPart 0 0 0 0 0 0\nAddDogPart 33 0 0 0 0 0\nAddDogPart -2147483647 0 0 0 0 0");
    for (const int id : {1, 2, 32, 200}) systemData->AddDogPart(id);
    Enter(Mode::RobotDog);
    EXPECT_EQ(Fit(0), 1 + 15 + 15);
    EXPECT_EQ(Fit(0), 10 + 15 + 15);
    Fit(0);
    game.Tap(BarPlace(0));
    game.Frames(100);
    EXPECT_EQ(systemData->GetDogPart(0), 0);
    // Ids 1 and 2 set bits 0 and 1, which makes 0x03, and id 32 sets bit 31, 0x80 in the fourth
    // byte. Id 200 leaves no bit.
    EXPECT_THAT(systemData->dogPartsFitted.bytes, ElementsAre(0x03, 0, 0, 0x80));
    Leave();
}

}  // namespace
