/*
 * Plays test tones through sound handles and checks them by the volume heard in a recording, by
 * the counts of playing cues and by the validity of the handles. The fixture writes the project
 * file and the music, effect and voice banks first, and SND_Init must come after that, since it
 * loads them. Fades advance by one step for each SND_Main call, while recording leaves them where
 * they are, so a test can tick and listen in turn.
 */
#include "platform/sound.h"

#include <array>
#include <cmath>

#include "device/audio_output.h"
#include "platform/os.h"
#include "tests/fixtures/sound_files.h"
#include "tests/platform/platform_test.h"

namespace {

using testing::ElementsAre;

constexpr int kFramesPerTick = 800;

class SoundHandleTest : public PlatformTest {
protected:
    SoundHandleTest() {
        // BGM_001 is 48000 frames long, yet tests hear it through several recordings of 48000
        // frames each, so it has to loop. Its bank is the one with separate streams, which is why
        // two files are written for it.
        const TestBank music = MakeTestBank({{"BGM_001", 48000, true}}, true);
        PutAsset("data/sound/QZ7.acf", MakeTestProject());
        PutAsset("data/sound/bgm.acb", music.table);
        PutAsset("data/sound/bgm.awb", music.streams);
        PutAsset("data/sound/se.acb",
                 MakeTestBank({{"SE_005", 3 * kFramesPerTick}, {"SE_006", 48000, true}}).table);
        PutAsset("data/sound/sp.acb", MakeTestBank({{"SP_001", 48000}}).table);
    }

    // Kept out of the constructor so that a test can replace or add package files before they are
    // loaded.
    void Init() {
        SND_Init();
        SND_HandleInit(&first_);
        SND_HandleInit(&second_);
    }

    // The codec changes the tone's level by about a step of volume, so full volume is measured first.
    void InitAndListen() {
        Init();
        audio_output::SetAttached(true);
        // The cue is stopped again with a fade of 0 frames, so the test begins with a free handle
        // and nothing to hear.
        SND_ArcPlayerStartSeq(&first_, 1);
        fullLevel_ = HeardLevel();
        EXPECT_NEAR(fullLevel_, 1, 0.02);
        SND_PlayerStopSeq(&first_, 0);
    }

    static void Tick(int frames) {
        for (int i = 0; i < frames; ++i) SND_Main();
    }

    static double HeardLevel() { return ToneLevel(RecordSound(48000).left); }

    // Of the one tone that is playing, from 0 to kFullVolume.
    long HeardVolume() const { return std::lround(HeardLevel() / fullLevel_ * kFullVolume); }

    SndHandle first_;
    SndHandle second_;
    // Stays 0 until InitAndListen has run. HeardVolume divides by it, so tests that use plain Init
    // can't ask for the volume.
    double fullLevel_ = 0;
};

TEST_F(SoundHandleTest, AFadeOutStepsEachFrameAndStopsAtItsEnd) {
    InitAndListen();
    ASSERT_TRUE(SND_ArcPlayerStartSeq(&first_, 1));
    SND_PlayerStopSeq(&first_, 30);
    // Each tick takes off 127 / 30, about 4.23, and the fraction is dropped: 122.77 is heard as
    // 122 and 118.53 as 118.
    for (const int volume : {127, 122, 118}) {
        EXPECT_EQ(HeardVolume(), volume);
        Tick(1);
    }
    // With the 3 ticks of the loop this makes 29 of 30, so the cue still counts; the next tick
    // ends it and frees the handle.
    Tick(26);
    EXPECT_EQ(SND_PlayerCountPlayingSeqBySeqNo(1), 1);
    Tick(1);
    EXPECT_EQ(SND_PlayerCountPlayingSeqBySeqNo(1), 0);
    EXPECT_FALSE(SND_HandleIsValid(&first_));
}

TEST_F(SoundHandleTest, AVolumeMoveOrANewCueCallsOffTheStop) {
    InitAndListen();
    SND_ArcPlayerStartSeq(&first_, 1);
    SND_PlayerStopSeq(&first_, 4);
    Tick(2);
    // Two of the four fade steps have brought 127 down to about 63. The move starts from there,
    // and its first quarter of the way to 23 gives 53. If the stop were still pending, the cue
    // would be gone after the ten ticks below.
    SND_PlayerMoveVolume(&first_, 23, 4);
    Tick(1);
    EXPECT_EQ(HeardVolume(), 53);
    Tick(10);
    EXPECT_EQ(HeardVolume(), 23);

    SND_PlayerStopSeq(&first_, 4);
    // A new cue on the same handle drops the pending stop and also starts again at full volume,
    // not at the 23 left by the move.
    SND_ArcPlayerStartSeq(&first_, 1);
    Tick(10);
    EXPECT_EQ(HeardVolume(), 127);

    // The target is capped at full volume. Uncapped, each of the two steps would add about 1 and
    // the volume would pass 127.
    SND_PlayerMoveVolume(&first_, INT_MAX, INT_MAX);
    Tick(2);
    EXPECT_EQ(HeardVolume(), 127);
}

TEST_F(SoundHandleTest, ThePlayersVolumesScaleTheirOwnKindOfSound) {
    InitAndListen();
    SND_PlayerSetPlayerVolume(kMusicVolume, 64);
    SND_ArcPlayerStartSeq(&first_, 1);
    EXPECT_EQ(HeardVolume(), 64);
    // The handle's volume and the player's multiply: 64 * 64 / 127 is about 32. The effect volume
    // set next must not change that.
    SND_PlayerMoveVolume(&first_, 64, 0);
    SND_PlayerSetPlayerVolume(kEffectVolume, 14);
    EXPECT_EQ(HeardVolume(), 32);
    SND_PlayerSetPlayerVolume(kMusicVolume, 127);
    EXPECT_EQ(HeardVolume(), 64);

    // HeardVolume measures a single tone, so the music has to be silent before the effect is
    // heard.
    SND_PlayerPause(&first_, true);
    SND_ArcPlayerStartSeqArc(&second_, 0, 6);
    EXPECT_EQ(HeardVolume(), 14);
}

TEST_F(SoundHandleTest, EffectsCountByGroupUntilTheyEndOrAreStopped) {
    Init();
    ASSERT_TRUE(SND_ArcPlayerStartSeqArc(&first_, 2, 5));
    ASSERT_TRUE(SND_ArcPlayerStartSeqArc(&second_, 2, 6));
    // SE_005 lasts three ticks' worth of frames. It still counts after the third tick and is gone
    // after the fourth, while SE_006 plays on.
    Tick(3);
    EXPECT_EQ(SND_PlayerCountPlayingSeqBySeqArcNo(2), 2);
    EXPECT_EQ(SND_PlayerCountPlayingSeqBySeqArcIdx(2, 5), 1);
    Tick(1);
    EXPECT_EQ(SND_PlayerCountPlayingSeqBySeqArcNo(2), 1);
    EXPECT_EQ(SND_PlayerCountPlayingSeqBySeqArcIdx(2, 5), 0);

    SND_ArcPlayerStartSeq(&first_, 1);
    // Music belongs to no effect group, so even -1 must not find it, and stopping group 2 leaves
    // it playing.
    EXPECT_EQ(SND_PlayerCountPlayingSeqBySeqArcNo(-1), 0);
    SND_PlayerStopSeqBySeqArcNo(2, 0);
    EXPECT_TRUE(SND_HandleIsValid(&first_));
    EXPECT_FALSE(SND_HandleIsValid(&second_));

    EXPECT_FALSE(SND_ArcPlayerStartSeq(&first_, 2));
    EXPECT_FALSE(SND_HandleIsValid(&first_)) << "even a missing cue stops the one before";
}

TEST_F(SoundHandleTest, OnlyTheVoicesFollowTheLanguage) {
    PutAsset("data-fr/sound/sp.acb", MakeTestBank({{"SP_002"}}).table);
    Init();
    SND_ArcPlayerStartSeq(&first_, 1);
    SND_ArcPlayerStartSeqArc(&second_, 0, "SP_001");
    OS_SetLanguage(kFrench);
    // Setting the language alone isn't enough; this call brings in the French voice bank. The
    // voice from the old bank ends, while the music, whose bank has no French file, goes on.
    SND_LoadFile();
    Tick(1);
    EXPECT_TRUE(SND_HandleIsValid(&first_));
    EXPECT_FALSE(SND_HandleIsValid(&second_));
    EXPECT_FALSE(SND_ArcPlayerStartSeqArc(&second_, 0, "SP_001"));
    EXPECT_TRUE(SND_ArcPlayerStartSeqArc(&second_, 0, "SP_002"));
    // SP_001 is listed once, so the failed start after the change of language isn't recorded as a
    // sound.
    EXPECT_THAT(game_.TakeSounds(), ElementsAre("BGM_001", "SP_001", "SP_002"));
}

TEST_F(SoundHandleTest, ANinthHandleIsSilent) {
    Init();
    std::array<SndHandle, 7> more;
    for (SndHandle& handle : more) SND_HandleInit(&handle);
    // Init has already taken two handles, which makes this one the eighth and the next one the
    // ninth. Starting on the ninth fails, and stopping it must not touch the eighth's music.
    EXPECT_TRUE(SND_ArcPlayerStartSeq(&more[5], 1));
    EXPECT_FALSE(SND_ArcPlayerStartSeq(&more[6], 1));
    SND_PlayerStopSeq(&more[6], 0);
    EXPECT_EQ(SND_PlayerCountPlayingSeqBySeqNo(1), 1);
}

TEST_F(SoundHandleTest, WithoutTheProjectFileNothingPlays) {
    PutAsset("data/sound/QZ7.acf", "damaged");
    Init();
    EXPECT_FALSE(SND_ArcPlayerStartSeq(&first_, 1));
    // Loading again doesn't help either: while the project file is damaged, the intact banks stay
    // silent.
    SND_LoadFile();
    SND_ArcPlayerStartSeq(&first_, 1);
    EXPECT_FALSE(SND_HandleIsValid(&first_));
}

}  // namespace
