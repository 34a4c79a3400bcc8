/*
 * Follows sounds from source text to what is heard. One test builds whole banks and plays them
 * through the device's audio kit, others look at the parsed score or at the synthesised samples,
 * and the last pins the bytes of a tag. The fixture puts the same timbre in front of each text,
 * which shifts the line numbers in messages. All files live in one temporary folder per test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "device/asset_manager.h"
#include "device/audio_kit.h"
#include "device/audio_output.h"
#include "src/extras/charm/tag_key.h"
#include "tests/harness/temporary_directory.h"
#include "tools/files.h"
#include "tools/kinds/kinds.h"
#include "tools/sound/sound_library.h"
#include "tools/sound/synthesiser.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string kTimbres = "== timbres\nsine 1 sustain=1 attack=1 release=100\n";

class SoundSources : public testing::Test {
protected:
    Sources Read(const std::string& text) {
        WriteFile(folder_ / "source/a.data", ToBytes(kTimbres + text));
        return Sources(folder_ / "source");
    }

    void Build(const std::string& text) {
        const Sources sources = Read(text);
        const Plan plan = PlanSources(sources);
        for (const Job& job : plan.Jobs()) {
            const std::vector<Bytes> files = job.make();
            for (size_t i = 0; i < files.size(); ++i) WriteFile(folder_ / job.outputs.at(i).name, files[i]);
        }
    }

    Score ScoreOf(const std::string& rows) {
        // Rows must name their sound S, since that is the one looked up.
        return SoundLibrary(Read("== sounds /se.acb\n" + rows).Sections()).Find("S", {});
    }

    TemporaryDirectory folder_;
};

// The number of periods in the kit's next tenth of a second.
int HearPeriods() {
    std::vector<int16_t> samples(audio_output::kChannels * audio_output::kSampleRate / 10);
    audio_output::Mix(samples);
    int periods = 0;
    // Counts rises through 1000 and not through zero, so silence counts as no periods. A4 at 440
    // Hz gives about 44 in a tenth of a second.
    for (size_t i = 1; i < samples.size(); ++i) periods += samples[i - 1] < 1000 && samples[i] >= 1000;
    return periods;
}

TEST_F(SoundSources, TheAudioKitPlaysTheBanksInTuneAndInTime) {
    // Both se.acb sections go into one bank. FIRST stands before the sound under test in each
    // bank, so a lookup that returned the first cue would be heard as the wrong pitch.
    Build(
        "== soundproject /p.acf\n"
        "== sounds /se.acb\nFIRST sine C4\n"
        "== sounds /se.acb\nBEEP step=200 key=12 sine A4\n"
        "== sounds /bgm.acb streamed\nFIRST sine C4\nTUNE loop step=100 sine A4 - . .\n");
    const AudioSettings settings = {60, audio_output::kSampleRate};
    const VoicePoolSettings pool = {2, audio_output::kChannels, audio_output::kSampleRate};
    DeviceMountPackage((folder_ / "data").c_str());
    criAtomEx_Initialize_ANDROID(&settings);
    criFs_EnableAssetsAccess_ANDROID(nullptr, nullptr);
    criAtomExVoicePool_AllocateHcaVoicePool(&pool);
    ASSERT_TRUE(criAtomEx_RegisterAcfFile("p.acf"));
    audio_output::SetAttached(true);

    AudioPlayer* player = criAtomExPlayer_Create();
    const auto hear = [&](AudioBank* bank, const char* name) {
        CueInfo cue;
        EXPECT_TRUE(criAtomExAcb_GetCueInfoByName(bank, name, &cue));
        criAtomExPlayer_SetCueId(player, bank, cue.id);
        criAtomExPlayer_Start(player);
        std::vector<int> tenths(5);
        std::ranges::generate(tenths, HearPeriods);
        // The bank is released after listening, so each call needs one that has just been loaded.
        criAtomExAcb_Release(bank);
        return tenths;
    };
    const auto about = [](int periods) {
        return testing::AllOf(testing::Ge(periods - 1), testing::Le(periods + 1));
    };
    // Twelve keys up doubles 440 Hz to 880, or 88 periods a tenth. The note lasts 200 ms, its
    // release is heard in the third tenth, and silence follows.
    EXPECT_THAT(hear(criAtomExAcb_LoadAcbFile("se.acb", nullptr), "BEEP"),
                ElementsAre(about(88), about(88), testing::Gt(0), 0, 0));
    // Four steps of 100 ms make a loop of 0.4 seconds: two tenths of A4, two of rest with the
    // release in the first, then the note again in the fifth.
    EXPECT_THAT(hear(criAtomExAcb_LoadAcbFile("bgm.acb", "bgm.awb"), "TUNE"),
                ElementsAre(about(44), about(44), testing::Gt(0), 0, about(44)));
}

TEST_F(SoundSources, ReadsHoldsChordsGlidesAndRepeats) {
    // With steps of 0.25 seconds, the dash holds the chord to 0.5, the bar line takes no time, the
    // dot rests and the glide starts at 0.75. In the added part every=2 doubles the step to 0.5,
    // and the three dots repeat A2 until the sound's full second is filled.
    const Score score = ScoreOf("S step=250 sine C#4+Bb4 - | . C4>G4\n+ sine every=2 A2 ...\n");
    using testing::FieldsAre;
    EXPECT_EQ(score.length, 1);
    EXPECT_THAT(score.parts.at(0).notes, ElementsAre(FieldsAre(0, 0.5, 61, 61), FieldsAre(0, 0.5, 70, 70),
                                                     FieldsAre(0.75, 0.25, 60, 67)));
    EXPECT_THAT(score.parts.at(1).notes, ElementsAre(FieldsAre(0, 0.5, 45, 45), FieldsAre(0.5, 0.5, 45, 45)));
    // Shuffling must change the recipe, or a build would take the old sound for current.
    EXPECT_NE(ScoreOf("S sine C4 D4 E4 F4 G4 shuffle=1").Recipe(), ScoreOf("S sine C4 D4 E4 F4 G4").Recipe());
}

TEST_F(SoundSources, ALoopPlaysItsTailOverItsBeginning) {
    // The note fills the second half of the loop, so its release runs past the end and is mixed
    // into the start, where the score itself only has a rest.
    const std::vector<float> samples = Synthesise(ScoreOf("S loop level=.5 step=200 sine . A4"));
    ASSERT_EQ(samples.size(), 19200u);
    EXPECT_GT(std::ranges::max(std::span(samples).first(200)), 0.45);
    // The loop must join without a jump. At 48000 samples a second, a 440 Hz sine at level 0.5
    // moves by at most about 0.03 between samples.
    EXPECT_NEAR(samples.front(), samples.back(), 0.04);
    EXPECT_NEAR(std::ranges::max(samples), 0.5, 0.001);
}

TEST_F(SoundSources, MistakesNameTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"S harp C4", "a.data:4: unknown timbre"},
        {"S sine H4", "a.data:4: \"H4\" is not a note"},
        {"S sine C4+", "is not a note"},
        {"S sine", "no notes"},
        {"+ sine C4", "no sound to add"},
        {"S sine C4\nS sine D4", "a.data:5: the bank already has"},
        {"S level=2 sine C4", "between 0 and 1"},
        {"S step=10000 sine every=61 C4", "longer than"},
        {std::string(32, 'S') + " sine C4", "too long"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { ScoreOf(mistake.first); },
                    testing::ThrowsMessage<SourceError>(HasSubstr(mistake.second)));
    }
}

// Tags that have been handed out must go on working, so the key is pinned.
TEST_F(SoundSources, ATagCarriesItsScrambledItemId) {
    static_assert(CharmTagKey(std::array<uint8_t, 3>{0x5D, 0xA3, 0x6E}) == 0);
    Build("== tags\nheron 16909311 seed=7250778\n");  // item 0x010203FF, seed bytes 5A A3 6E, key 0x88

    const Bytes tag = ReadFile(folder_ / "tags/heron.tag");
    ASSERT_EQ(tag.size(), 28u);
    // The seed's three bytes stand before the last four, which are the id's bytes from the highest
    // down, each with the key added modulo 256: 01 becomes 89, and FF + 88 wraps round to 87.
    EXPECT_THAT(std::span(tag).first(16), ElementsAre(0x03, 0x19, 0xD1, 0x01, 0x15, 0x54, 0x02, 0x65, 0x6E,
                                                      0x5A, 0xA3, 0x6E, 0x89, 0x8A, 0x8B, 0x87));
}

}  // namespace
