/*
 * Plays generated tones through the sound calls and compares the mixed output with the tone that
 * should be heard. A test writes a bank into the mounted package, loads it, starts cues on
 * players, and then pulls frames with RecordSound while an output is attached or moves time with
 * server calls while none is. The kit is shared by the whole process, so the fixture adds its
 * voices once and stops its players after each test. Comparisons with the tone allow for the lossy
 * codec, while the end of a cue is checked to the frame.
 */
#include "device/audio_kit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "device/asset_manager.h"
#include "device/audio_output.h"
#include "device/sound_bank.h"
#include "tests/fixtures/disk.h"
#include "tests/fixtures/sound_files.h"
#include "tests/harness/temporary_directory.h"

namespace {

using testing::Each;
using testing::ElementsAre;

// 48000 frames a second, divided by the 60 server calls a second that the fixture sets.
constexpr int kFramesPerServerCall = 800;
constexpr int kVoices = 3;

// Neither is a whole number of the tone's periods, so a misplaced seam shows.
constexpr int kShotFrames = 2030;
constexpr int kLoopFrames = 9050;

// The codec is lossy, most of all where a sound is cut off.
constexpr double kCodecError = 0.01;

class AudioKitTest : public testing::Test {
protected:
    AudioKitTest() {
        DeviceMountPackage(package_.Path().c_str());
        const AudioSettings settings = {.serverFrequency = 60, .sampleRate = 48000};
        const VoicePoolSettings pool = {.voices = kVoices, .channels = 2, .sampleRate = 48000};
        criAtomEx_Initialize_ANDROID(&settings);
        criFs_EnableAssetsAccess_ANDROID(nullptr, nullptr);
        // The kit lives as long as the process, and each pool adds to its voices.
        [[maybe_unused]] static const bool pooled = (criAtomExVoicePool_AllocateHcaVoicePool(&pool), true);
        audio_output::SetAttached(true);
    }

    // Leaves the kit silent and quiet for the next test in this process.
    ~AudioKitTest() override {
        for (AudioPlayer* player : players_) criAtomExPlayer_Stop(player);
        // A listener may refer to locals of the test that set it, so it goes before another test
        // plays a cue.
        audio_output::SetCueListener({});
        criAtomEx_StartSound_ANDROID();
    }

    static TestBank Bank(bool streamed = false) {
        return MakeTestBank(
            {{"shot", kShotFrames}, {"loop", kLoopFrames, true}, {"left", kLoopFrames, false, 2}}, streamed);
    }

    bool Load(const TestBank& files) {
        PutFile(package_ / "bank.acb", files.table);
        PutFile(package_ / "bank.awb", files.streams);
        bank_ = criAtomExAcb_LoadAcbFile("bank.acb", "bank.awb");
        return bank_ != nullptr;
    }

    // A name that the bank lacks gives kNoPlayback before a player is made. Otherwise the new
    // player is kept twice: in player_ for the test to steer, and in players_ for the destructor
    // to stop.
    PlaybackId Play(const char* name, float volume = 1) {
        CueInfo cue;
        if (!criAtomExAcb_GetCueInfoByName(bank_, name, &cue)) return kNoPlayback;
        player_ = players_.emplace_back(criAtomExPlayer_Create());
        criAtomExPlayer_SetCueId(player_, bank_, cue.id);
        criAtomExPlayer_SetVolume(player_, volume);
        return criAtomExPlayer_Start(player_);
    }

    static bool Playing(PlaybackId playback) {
        return criAtomExPlayback_GetStatus(playback) == PlaybackStatus::Playing;
    }

    static void Serve(int calls) {
        for (int i = 0; i < calls; ++i) criAtomEx_ExecuteMain();
    }

    // The mean distance of the next output from the looping cue, played from `start` on.
    static double DistanceFromLoop(int start, int frames) {
        // A mean lets single samples stray by the codec's error, while a gap or a wrong start
        // shifts what follows and pushes the result over the limit. Positions wrap at the loop's
        // length: a start of 10400 is compared from 10400 % 9050 = 1350 on.
        const Recording heard = RecordSound(frames);
        double sum = 0;
        for (int i = 0; i < frames; ++i) sum += std::abs(heard.left[i] - TestTone((start + i) % kLoopFrames));
        return sum / frames;
    }

    TemporaryDirectory package_;
    AudioBank* bank_ = nullptr;
    AudioPlayer* player_ = nullptr;
    std::vector<AudioPlayer*> players_;
};

TEST_F(AudioKitTest, LoopsWithoutAGapFromMemoryAndFromAStream) {
    for (const bool streamed : {false, true}) {
        ASSERT_TRUE(Load(Bank(streamed)));
        const PlaybackId playback = Play("loop");
        EXPECT_LT(DistanceFromLoop(0, 3 * kLoopFrames), kCodecError) << streamed;
        EXPECT_TRUE(Playing(playback));
        criAtomExAcb_Release(bank_);
        EXPECT_FALSE(Playing(playback));
        // The player still has its cue set, but the cue went with the bank and must not start
        // again.
        EXPECT_EQ(criAtomExPlayer_Start(player_), kNoPlayback);
    }
}

TEST_F(AudioKitTest, EndsWithTheLastSample) {
    ASSERT_TRUE(Load(Bank()));
    const PlaybackId playback = Play("shot");
    // At 800 frames a call this would be 80,000 frames, far beyond the shot's 2030.
    Serve(100);  // counts for nothing while an output is attached
    EXPECT_NEAR(ToneLevel(RecordSound(kShotFrames - 1).right), 1, 0.03);
    EXPECT_TRUE(Playing(playback));
    RecordSound(1);
    EXPECT_FALSE(Playing(playback));
    EXPECT_THAT(RecordSound(100).left, Each(0));
}

TEST_F(AudioKitTest, AddsVoicesAtTheirVolumesAndClips) {
    ASSERT_TRUE(Load(Bank()));
    Play("left", 0.5f);
    const PlaybackId mono = Play("loop", 0.25f);
    // The new volume waits for the Update below. Until then the loop is heard at 0.25, and the
    // left side adds up to 0.5 + 0.25 = 0.75.
    criAtomExPlayer_SetVolume(player_, 1);
    const Recording quiet = RecordSound(2000);
    EXPECT_NEAR(ToneLevel(quiet.left), 0.75, 0.02);
    EXPECT_NEAR(ToneLevel(quiet.right), 0.25, 0.02);

    criAtomExPlayer_Update(player_, mono);
    Play("loop");
    // The left side would now reach 0.5 + 1 + 1 = 2.5, so its peaks are cut to 1 and -1.
    const Recording loud = RecordSound(2000);
    EXPECT_EQ(loud.left[1025], 1);
    EXPECT_EQ(loud.left[1075], -1);
    EXPECT_EQ(Play("shot"), kNoPlayback) << "all voices are busy";
}

TEST_F(AudioKitTest, PauseAndSuspendHoldThePosition) {
    ASSERT_TRUE(Load(Bank()));
    const PlaybackId playback = Play("loop");
    RecordSound(130);
    criAtomExPlayer_Pause(player_, true);
    EXPECT_THAT(RecordSound(325).left, Each(0));
    EXPECT_TRUE(Playing(playback));
    criAtomExPlayer_Pause(player_, false);
    criAtomEx_StopSound_ANDROID();
    EXPECT_THAT(RecordSound(325).left, Each(0));
    criAtomEx_StartSound_ANDROID();
    EXPECT_LT(DistanceFromLoop(130, 1000), kCodecError);
}

TEST_F(AudioKitTest, WithoutAnOutputTheServerCallKeepsTime) {
    ASSERT_TRUE(Load(Bank(true)));
    audio_output::SetAttached(false);
    const PlaybackId shot = Play("shot");
    Play("loop");
    // Two calls make 1600 of the shot's 2030 frames. The five while sound is stopped add nothing,
    // and the one after them makes 2400, past the end.
    Serve(2);
    criAtomEx_StopSound_ANDROID();
    Serve(5);
    criAtomEx_StartSound_ANDROID();
    EXPECT_TRUE(Playing(shot));
    Serve(1);
    EXPECT_FALSE(Playing(shot));

    Serve(10);
    audio_output::SetAttached(true);
    EXPECT_LT(DistanceFromLoop(13 * kFramesPerServerCall, 1000), kCodecError);
}

TEST_F(AudioKitTest, TellsTheListenerAboutCues) {
    ASSERT_TRUE(Load(Bank()));
    std::vector<std::string> told;
    audio_output::SetCueListener(
        {.started = [&](std::string_view name) { told.push_back("+" + std::string(name)); },
         .missing = [&](std::string_view name) { told.push_back("?" + std::string(name)); }});
    Play("shot");
    // A prefix of a real name, so the lookup must match the whole. Play returns at the failed
    // lookup, which means that the lookup itself reports the missing cue.
    Play("sho");
    EXPECT_THAT(told, ElementsAre("+shot", "?sho"));
}

TEST_F(AudioKitTest, RefusesFilesThatDoNotFitTogether) {
    using namespace sound_bank;
    const size_t numbers = kHeaderSize + kNameSize;
    // The bytes are replaced in place, so the table keeps its length and has to be refused for its
    // contents. An offset or size this close to the top of 32 bits could wrap to a small sum if
    // the two were added in 32 bits.
    const std::pair<size_t, std::string> damages[] = {
        {0, "X"},                                    // magic
        {4, "\xFF\xFF\xFF\xFF"},                     // count
        {kHeaderSize, std::string(kNameSize, 'x')},  // name
        {numbers + 4, std::string(4, '\0')},         // frames
        {numbers + 8, "\xF0\xFF\xFF\xFF"},           // offset
        {numbers + 12, "\xF0\xFF\xFF\xFF"},          // size
    };
    for (const bool streamed : {false, true}) {
        const TestBank whole = Bank(streamed);
        for (const auto& [at, bytes] : damages) {
            EXPECT_FALSE(Load({std::string(whole.table).replace(at, bytes.size(), bytes), whole.streams}))
                << at;
        }
        EXPECT_FALSE(Load({whole.table.substr(0, whole.table.size() - 1), whole.streams}));
        EXPECT_FALSE(Load({whole.table.substr(0, 5), whole.streams}));
        // A bank that is not streamed has its sounds in the table's file and loads without the
        // second one.
        EXPECT_EQ(Load({whole.table, ""}), !streamed);
    }

    PutFile(package_ / "good.acf", MakeTestProject());
    EXPECT_TRUE(criAtomEx_RegisterAcfFile("good.acf"));
    EXPECT_FALSE(criAtomEx_RegisterAcfFile("bank.acb"));
    EXPECT_FALSE(criAtomEx_RegisterAcfFile("missing.acf"));
}

TEST_F(AudioKitTest, SurvivesDamagedSounds) {
    const TestBank whole = MakeTestBank({{"loop", kLoopFrames, true}}, true);
    // How a damaged sound is heard is left open: the bank must load and two rounds of the loop
    // must be mixed without a crash. The release stops the loop, which could otherwise go on
    // holding one of the three voices.
    for (size_t at = 0; at < whole.streams.size(); at += 211) {
        TestBank damaged = whole;
        damaged.streams[at] ^= 0x55;
        ASSERT_TRUE(Load(damaged));
        Play("loop");
        RecordSound(2 * kLoopFrames);
        criAtomExAcb_Release(bank_);
    }

    ASSERT_TRUE(Load(whole));
    // The bank is loaded by now, so the loss shows at playback, as silence and an ended cue.
    std::filesystem::remove(package_ / "bank.awb");
    const PlaybackId playback = Play("loop");
    EXPECT_THAT(RecordSound(100).left, Each(0));
    EXPECT_FALSE(Playing(playback));
}

TEST_F(AudioKitTest, BanksComeAndGoWhileAnotherThreadMixes) {
    const TestBank files = Bank();
    std::atomic<int> mixes = 0;
    // Declared after mixes, so that the thread is stopped and joined before the counter goes, even
    // when an assertion returns early.
    const std::jthread soundCard([&](std::stop_token stop) {
        for (; !stop.stop_requested(); ++mixes) RecordSound(256);
    });
    for (int round = 0; round < 20; ++round) {
        ASSERT_TRUE(Load(files));
        const PlaybackId playback = Play("loop");
        // The first mix to finish may have begun before Play; the second began after it and so
        // takes in the new cue.
        for (const int before = mixes; mixes < before + 2;) std::this_thread::yield();
        EXPECT_TRUE(Playing(playback));
        criAtomExAcb_Release(bank_);
    }
}

}  // namespace
