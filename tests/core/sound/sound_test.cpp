/*
 * Checks which music and effect groups the shared sound object picks, and how many frames a change
 * costs. That number is what game.Run() returns for the call it is given. TakeSounds() hands over
 * the names of the sounds started since it was last asked, so each check of them begins with an
 * empty list.
 */
#include "tests/core/core_test.h"

namespace {

// In the sample, the music and these effects loop.
constexpr int kLoopingEffect = 190;

class SoundTest : public CoreTest {
protected:
    // AutoPlayBGM() starts nothing in Mode::Reset, so the tests begin in a room.
    SoundTest() { systemData->GameMode = Mode::Room; }

    static bool Sounding(int group) { return SND_PlayerCountPlayingSeqBySeqArcNo(group) > 0; }
};

TEST_F(SoundTest, NewMusicWaitsForTheOldToFade) {
    EXPECT_EQ(game.Run([] { sound.PlayBGM(2); }), 0);
    EXPECT_EQ(game.Run([] { sound.LoadBGMDirect(2); }), 0);
    sound.AutoPlayBGM();  // the first one always starts the music
    sound.AutoPlayBGM();
    EXPECT_THAT(game.TakeSounds(), ElementsAre("BGM_002", "BGM_002"));

    // Loading music 2 over itself cost no frame; a different number costs the 30 frames of the
    // fade.
    EXPECT_EQ(game.Run([] { sound.LoadBGMDirect(3); }), 30);
    systemData->GameMode = Mode::Reset;
    sound.AutoPlayBGM();
    EXPECT_THAT(game.TakeSounds(), IsEmpty());
    systemData->GameMode = Mode::Room;
    sound.AutoPlayBGM();
    EXPECT_THAT(game.TakeSounds(), ElementsAre("BGM_003"));

    // Music 3 is current already, and without this call loading it again would cost nothing.
    sound.ForceBGMLoad();
    EXPECT_EQ(game.Run([] { sound.LoadBGMDirect(3); }), 30);
}

TEST_F(SoundTest, TheEndingsSecondPieceFollowsWithoutAWait) {
    game.Run([] { sound.PlayBGM(18); });
    EXPECT_FALSE(sound.PlayingBGM());
    EXPECT_EQ(game.Run([] { sound.PlayBGM(19); }), 0);
    EXPECT_TRUE(sound.PlayingBGM());
}

TEST_F(SoundTest, NewGroupsWaitForTheOldOnes) {
    sound.LoadSEGroup(1, 57);
    sound.StartLoopSound(kLoopingEffect);
    sound.StartLoopSound(kLoopingEffect);
    EXPECT_THAT(game.TakeSounds(), ElementsAre("SE_190"));
    EXPECT_EQ(game.Run([] { sound.LoadSEGroup(1, 57); }), 0);
    // The second StartLoopSound() added no start, and the loop it left running costs 5 frames
    // here. The move sound below makes it 30.
    EXPECT_EQ(game.Run([] { sound.LoadSEGroup(2, 7); }), 5);
    sound.StartMoveSound();
    EXPECT_EQ(game.Run([] { sound.LoadSEGroup(1, 57); }), 30);
}

TEST_F(SoundTest, AWaitOutlastsALoopThatNobodyStops) {
    sound.LoadSEGroup(1, 57);
    sound.PlaySound(kLoopingEffect);
    sound.StartCarSound();
    // These loops do not end by themselves, so the wait gives up after 1800 frames. Group 1 is
    // silent afterwards all the same.
    EXPECT_EQ(game.Run([] { sound.LoadSEGroup(2, 7); }), 1800);
    EXPECT_FALSE(Sounding(1));
    sound.StartCarSound();
    EXPECT_TRUE(Sounding(2));
}

TEST_F(SoundTest, EventsChooseTheirMusic) {
    sound.savedBGM = 5;
    // The rows share one sound object, so their order counts: the 5 expected for kEventKeepSounds
    // is also what event 171 leaves behind.
    for (const auto& [event, music] :
         {std::pair{1, 2}, {171, 5}, {kEventKeepSounds, 5}, {364, 2}, {0, 5}, {7, 2}, {-9, 5}}) {
        systemData->currentEvent = event;
        game.Run([] { sound.LoadEventGroup(); });
        EXPECT_EQ(sound.CurrentBGM(), music) << event;
    }
}

TEST_F(SoundTest, ScreensAndRoomsChooseTheirGroups) {
    // Finds the loaded group by ear: the effect is started, and the group that then has a playing
    // sequence is the loaded one.
    const auto effectsGroupIs = [](int group) {
        sound.StartLoopSound(kLoopingEffect);
        return Sounding(group);
    };
    systemData->currentRoom = 12;
    game.Run([] { sound.LoadRoomGroup(); });
    EXPECT_TRUE(effectsGroupIs(1));
    game.Run([] { sound.LoadOtherGroup(-4); });
    EXPECT_TRUE(effectsGroupIs(0));
    systemData->currentQuestion = -2;
    game.Run([] { sound.LoadPuzzleGroup(); });
    EXPECT_TRUE(effectsGroupIs(4));
    EXPECT_EQ(sound.CurrentBGM(), 4);
}

TEST_F(SoundTest, AGroupVoiceIsNamedByItsGroup) {
    sound.LoadSP(2);
    // The 5 does not show in the name: the voice is SP_002 after LoadSP(2), just as for
    // kSoundGroupVoice. kNoSound leaves no entry.
    sound.PlaySP(5);
    sound.PlaySound(kSoundGroupVoice);
    sound.PlaySound(kNoSound);
    EXPECT_THAT(game.TakeSounds(), ElementsAre("SP_002", "SP_002"));
}

}  // namespace
