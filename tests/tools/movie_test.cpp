/*
 * Encodes short movies from source text and decodes them again with the ffmpeg command, which must
 * be installed, to measure brightness and loudness over time. Build leaves the movie in the
 * temporary folder and Decode reads it from there, so Build has to come first. Mistakes are
 * checked through the same Build.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "tests/harness/temporary_directory.h"
#include "tools/files.h"
#include "tools/kinds/kinds.h"

namespace {

class MovieSources : public testing::Test {
protected:
    void Build(const std::string& text) {
        WriteFile(folder_ / "source/a.data", ToBytes(text));
        const Sources sources(folder_ / "source");
        const Plan plan = PlanSources(sources);
        // Takes the last job, so the movie must be the last thing the text makes.
        WriteFile(folder_ / "movie.mp4", plan.Jobs().back().make().at(0));
    }

    Bytes Decode(const std::string& format) {
        const std::string command =
            "cd '" + folder_.Path().string() + "' && ffmpeg -v error -y -i movie.mp4 ";
        EXPECT_EQ(std::system((command + format + " decoded").c_str()), 0);
        return ReadFile(folder_ / "decoded");
    }

    TemporaryDirectory folder_;
};

TEST_F(MovieSources, ShotsPanFadeAndCutOnTimeWhileTheSoundLoops) {
    Build(R"(== timbres
sine 1 sustain=1
== sounds /se.acb
TONE loop step=200 sine A4
== movie /video/m1.mp4 32x32 sound=TONE
shot 1 64x32 to=32,0
    <rect x="32" width="32" height="32" fill="white"/>
shot 1
shot 1 fade=0.5
    <rect width="32" height="32" fill="white"/>
)");
    // Each frame is averaged down to one grey byte, so the index is the frame number. Three shots
    // of one second at 24 frames a second give 72.
    const Bytes brightness = Decode("-vf scale=1:1:flags=area -pix_fmt gray -f rawvideo");
    ASSERT_EQ(brightness.size(), 72u);
    // The pan moves from the black half of the still to the white half, so it is halfway at frame
    // 12. The last shot starts at frame 48 and fades in over 12 frames, reaching half at 54.
    const std::pair<int, int> expected[] = {{0, 0},  {12, 128}, {23, 255}, {24, 0},
                                            {48, 0}, {54, 128}, {71, 255}};
    for (const auto& [frame, value] : expected) EXPECT_NEAR(brightness[frame], value, 16) << frame;

    const Bytes sound = Decode("-ar 8000 -f u8");
    ASSERT_NEAR(sound.size(), 24000, 400);
    // Unsigned 8-bit silence is 128. The sound is 0.2 seconds long, so being loud two seconds in
    // means that it repeats, and the last 200 samples must have died away.
    EXPECT_GT(std::ranges::max(std::span(sound).subspan(16000, 1000)), 150);
    EXPECT_LT(std::ranges::max(std::span(sound).last(200)), 135);
}

TEST_F(MovieSources, MistakesAreFoundBeforeEncoding) {
    const std::pair<std::string, std::string> cases[] = {
        {"33x32\nshot 1", "must be even"},
        {"32x32", "no shots"},
        {"32x32 sound=NONE\nshot 1", "unknown sound"},
        {"32x32\nblank", "a.data:2: there is no shot"},
        {"32x32\nshot 1 fade=1", "longer than its fade"},
        {"32x32\nshot 1 16x32", "smaller than the movie"},
        {"32x32\nshot 1 64x32 to=33,0", "leaves the still"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Build("== movie /m.mp4 " + mistake.first); },
                    testing::ThrowsMessage<SourceError>(testing::HasSubstr(mistake.second)));
    }
}

}  // namespace
