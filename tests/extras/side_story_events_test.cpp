/*
 * Checks which screens the side stories' events lead to. With its flag cleared, a story plays its
 * introduction before its own screen opens and sets the flag again; the secret scene ends in the
 * top secret menu.
 */
#include "tests/extras/side_story_play.h"

namespace {

using SideStoryEvents = SideStoryTest;

TEST_F(SideStoryEvents, AnIntroductionComesFirstAndSetsItsFlag) {
    struct Story {
        Mode mode;
        int event;
        int flag;
    };
    const Story stories[] = {
        {Mode::RobotDog, kEventDogIntro, kFlagDogIntroSeen},
        {Mode::HotelRoom, kEventHotelIntro, kFlagHotelIntroSeen},
        {Mode::JigsawNew, kEventJigsawIntro, kFlagJigsawIntroSeen},
        {Mode::Jigsaw, kEventJigsawIntro, kFlagJigsawIntroSeen},
    };
    for (const Story& story : stories) {
        // Needed on every pass: Jigsaw shares its flag with JigsawNew, which has just left it set.
        systemData->SetBitFlag(story.flag, false);
        overlayLayer->SetType(kOverlayBag);
        Enter(story.mode);
        WatchEvent(story.event);
        game.WaitForFadeIn();
        game.Screenshot(Format("introduced_%d", static_cast<int>(story.mode)));
        EXPECT_TRUE(systemData->BitFlag(story.flag));
        Leave();
    }
}

TEST_F(SideStoryEvents, TheSecretSceneLeadsToTheTopSecretMenu) {
    systemData->SetCurrentEvent(kEventTopSecret);
    Enter(Mode::Event);
    WatchEvent(kEventTopSecret);
    EXPECT_EQ(systemData->GameMode, Mode::TopSecretTopMode);
}

}  // namespace
