/*
 * Drives a movie player one game frame at a time and judges it by what can be heard and seen.
 * MoviePlayerTest sends MO_ calls by name, as Java would, then alternates Mix and Advance and
 * looks at the loudest sample. MoviePicture goes through the whole platform in a Harness instead
 * and looks at drawn pixels. Both play the same one-second clip, made afresh by ffmpeg, which must
 * therefore be installed.
 */
#include "host/movie_player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "host/small_file.h"
#include "platform/bridges/movie.h"
#include "tests/harness/harness.h"
#include "tests/harness/temporary_directory.h"
#include "tests/host/caller.h"
#include "tests/platform/display/layouts.h"

namespace {

using namespace std::string_literals;

// One second: red above blue, then all green from the middle on, to a tone of amplitude 4096.
std::string MakeMovie() {
    const TemporaryDirectory folder;
    const std::filesystem::path file = folder.Path() / "movie.mp4";
    const std::string command =
        "ffmpeg -v error -f lavfi -i \"color=blue:s=90x50:r=24:d=1,drawbox=h=24:c=red:t=fill,"
        "drawbox=c=lime:t=fill:enable='gte(t,0.5)'\" -f lavfi -i sine=d=1 -af 'pan=stereo|c0=c0|c1=c0' '" +
        file.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return ReadSmallFile(file, 1 << 20).value();
}

class MoviePlayerTest : public testing::Test, public Caller {
protected:
    MoviePlayerTest() {
        player_.Bind(Methods());
        ReplaceSmallFile(package_ / "m1.mp4", movie_);
    }

    // Answers the loudest sample of these frames.
    int Frames(int count) {
        int peak = 0;
        for (int frame = 0; frame < count; ++frame) {
            // 800 stereo pairs for each frame, at 60 frames a second, make 48000 samples a second.
            std::vector<int16_t> samples(2 * 800);
            player_.Mix(samples);
            player_.Advance();
            peak = std::max<int>(peak, std::ranges::max(samples));
        }
        return peak;
    }

    // The order of these members matters: package_ is derived from root_ and player_ is built on
    // package_, so root_ has to come first and is destroyed last.
    TemporaryDirectory root_;
    std::filesystem::path package_ = root_.Path() / "package";
    std::string movie_ = MakeMovie();
    MoviePlayer player_{package_};
};

TEST_F(MoviePlayerTest, PlaysByGameFramesWithPauseAndVolume) {
    ASSERT_TRUE(Call<bool>("MO_PlayMovie", "m1.mp4"s));
    Frames(15);
    EXPECT_NEAR(Frames(15), 4096, 400);

    Call("MO_PauseMovie", true);
    EXPECT_EQ(Frames(100), 0);
    // 30 frames at 60 a second are 500 milliseconds; the 100 paused frames add nothing.
    EXPECT_EQ(Call<int>("MO_GetPosition"), 500);

    Call("MO_PauseMovie", false);
    Call("MO_SetVolume", 0.5f);
    EXPECT_NEAR(Frames(15), 2048, 200);
    // 15 + 15 + 15 + 14 frames make 59, so the movie is still running; the 60th ends it.
    Frames(14);
    EXPECT_TRUE(Call<bool>("MO_GetState"));
    Frames(1);
    EXPECT_FALSE(Call<bool>("MO_GetState"));
}

TEST_F(MoviePlayerTest, TheSoundWaitsForAClockThatHasStopped) {
    ASSERT_TRUE(Call<bool>("MO_PlayMovie", "m1.mp4"s));
    std::vector<int16_t> samples(2 * 800);
    // 100 buffers without an Advance would be 1.7 seconds of sound, more than the clip has. The
    // tone must still be there once frames advance again.
    for (int buffer = 0; buffer < 100; ++buffer) player_.Mix(samples);
    EXPECT_GT(Frames(30), 3000);
}

TEST_F(MoviePlayerTest, PlaysAStretchOfThePackAndNothingElse) {
    const std::string pack = root_.Path() / "game.pack";
    const int size = static_cast<int>(movie_.size());
    // Filler on both sides makes a wrong offset or a wrong length show.
    ReplaceSmallFile(pack, std::string(1000, 'x') + movie_ + "more");
    ReplaceSmallFile(root_.Path() / "outside.mp4", movie_);

    ASSERT_TRUE(Call<bool>("MO_PlayMovie", pack, 1000, size));
    EXPECT_GT(Frames(10), 3000);

    // A movie cut after 200 bytes, filler only, and negative numbers.
    for (const auto& [offset, length] : {std::pair(1000, 200), {0, 1000}, {-1, -1}}) {
        EXPECT_FALSE(Call<bool>("MO_PlayMovie", pack, offset, length)) << offset << " " << length;
    }
    // Even the full path of a movie inside the package is refused: names count from the package.
    for (const std::string& name : {""s, "m2.mp4"s, "../outside.mp4"s, (package_ / "m1.mp4").string()}) {
        EXPECT_FALSE(Call<bool>("MO_PlayMovie", name)) << name;
    }
    // The first movie had 50 of its 60 frames left, so a refused request leaves nothing playing.
    EXPECT_FALSE(Call<bool>("MO_GetState"));
    EXPECT_EQ(Frames(1), 0);
}

// The clip has been through lossy video coding, so colours come back only roughly.
MATCHER_P3(IsAbout, red, green, blue, "") {
    return std::abs(arg.r - red) < 12 && std::abs(arg.g - green) < 12 && std::abs(arg.b - blue) < 12;
}

TEST(MoviePicture, ShowsUprightOnTimeAndAgainAfterAResume) {
    Harness game({.data = HarnessOptions::Data::None, .boot = false});
    game.WriteFile("/video/m1.mp4", MakeMovie());
    SetNormalLayout();
    ASSERT_TRUE(MO_PlayMovie("/video/m1.mp4"));
    const auto upper = [&] { return game.Draw().At(game.ToPixel({384, 200})); };
    const auto lower = [&] { return game.Draw().At(game.ToPixel({384, 368})); };
    EXPECT_THAT(upper(), IsAbout(255, 0, 0));
    EXPECT_THAT(lower(), IsAbout(0, 0, 255));

    // The second round also loses the GL context, and with it every texture.
    for (const bool loseContext : {false, true}) {
        game.SuspendAndResume(loseContext);
        EXPECT_THAT(upper(), IsAbout(255, 0, 0));
    }
    // Green starts at 0.5 seconds, which is frame 30: frame 25 is still red and frame 31 is past
    // the change.
    game.Frames(25);
    EXPECT_THAT(upper(), IsAbout(255, 0, 0));
    game.Frames(6);
    EXPECT_THAT(upper(), IsAbout(0, 255, 0));
}

}  // namespace
