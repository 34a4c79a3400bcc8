#include <set>

#include "src/core.h"
#include "src/flow/runners.h"
#include "src/script/movie_cues.h"
#include "src/story/movie/movie_player.h"
#include "tests/harness/harness.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kPrologue = 17;
constexpr Point2D kPicture = {384, 560};

struct Movie : testing::Test {
    void Play(int movie = kPrologue) {
        systemData->movieNumber = movie;
        game.Start(DoEventMovie);
        game.WaitUntil([&] { return game.Activity().CallCount("MO_GetState") > 0; });
    }

    // Holds the movie at a time, until the game has acted on it.
    void Seek(int milliseconds, int frames = 2) {
        // The answer stays in force, so later game frames pass without the film moving on.
        game.Activity().Answer("MO_GetPosition", milliseconds);
        game.Frames(frames);
    }

    // The order matters to the callers: the first button skips where skipping is allowed, and is
    // the one that rotates where it isn't.
    std::vector<Rect> Buttons() { return game.Sprites("/ani/movie.png"); }

    void ShowButtons() {
        game.Tap(kPicture);
        game.Frames(1);
    }

    void AskToSkip() {
        game.Tap(Buttons().at(0).Center());
        game.WaitForText("Skip this movie?");
        game.Frames(1);
    }

    bool Paused() { return game.Activity().LastCall("MO_PauseMovie").Argument<bool>(0); }

    Harness game;
};

TEST_F(Movie, CuesApplyOnceEachAndOneMusicCueToAFrame) {
    // At 24 frames a second, music 1 and 2 are due at 1000 ms and 3 to 7 at 2000 ms. So 999 is
    // still silent, and at 1001 music 2 waits a frame behind music 1. The seventh cue isn't heard,
    // though ten frames would leave time for it.
    for (int music = 1; music <= 7; ++music) moviePlayer.PlayBGMWait(music < 3 ? 24 : 48, 1, 127, music);
    moviePlayer.PlayMovieSound(24, 3);
    Play();
    Seek(999);
    EXPECT_THAT(game.TakeSounds(), IsEmpty());
    Seek(1001, 1);
    EXPECT_THAT(game.TakeSounds(), ElementsAre("BGM_001", "SE_003"));
    game.Frames(5);
    EXPECT_THAT(game.TakeSounds(), ElementsAre("BGM_002"));
    Seek(2001, 10);
    EXPECT_THAT(game.TakeSounds(), ElementsAre("BGM_003", "BGM_004", "BGM_005", "BGM_006"));
}

TEST_F(Movie, SubtitlesOnlyAdvance) {
    game.WriteFile("/etext/m17_1.txt", "One");
    game.WriteFile("/etext/m17_3.txt", "Three");
    game.MayLack("m17_4");
    moviePlayer.SetSubTitle(1, 1, 1);
    moviePlayer.SetSubTitle(3, 1.5f, 1.5f);
    moviePlayer.SetSubTitle(1, 4, 1);
    moviePlayer.SetSubTitle(4, 6, 1);
    Play();

    // The cues give number, start and length in seconds, so 3 begins at 1.5, while 1 still runs,
    // and ends at 3.0. 3010 ms still falls in frame 72, the last one; 3100 doesn't. At 4500 the
    // cue goes back to number 1 and at 6500 the file is missing, so the text stays "Three" both
    // times.
    const std::pair<int, std::string_view> moments[] = {
        {900, ""},  {1010, "One"},   {1600, "Three"}, {3010, "Three"},
        {3100, ""}, {4500, "Three"}, {6500, "Three"},
    };
    for (const auto& [time, text] : moments) {
        Seek(time);
        EXPECT_EQ(game.Text(), text) << time;
    }
}

TEST_F(Movie, TheButtonsComeAndGo) {
    Play();
    EXPECT_THAT(Buttons(), IsEmpty());
    ShowButtons();
    // With the frame in ShowButtons this makes 119, the last at which the buttons stand.
    game.Frames(118);
    EXPECT_EQ(Buttons().size(), 2u);
    game.Frames(1);
    EXPECT_THAT(Buttons(), IsEmpty());

    ShowButtons();
    game.Tap(kPicture);
    EXPECT_THAT(Buttons(), IsEmpty());
}

TEST_F(Movie, SkippingAsksFirst) {
    overlayLayer->SetType(kOverlayEvent);
    LoadMovieCues(kPrologue);
    Play();
    game.Frames(300);
    ShowButtons();
    game.Screenshot("movie");
    AskToSkip();
    game.Screenshot("movie_skip");
    EXPECT_TRUE(Paused());

    // This is longer than the buttons' own time, which must not run out while the question is up:
    // both are there again after the answer.
    game.Frames(200);
    game.Key(KEY_B);
    game.WaitUntil([&] { return !Paused(); });
    game.Frames(1);
    ASSERT_EQ(Buttons().size(), 2u);

    AskToSkip();
    game.Tap({504, 620});
    game.Finish(25);
    EXPECT_FALSE(Paused());
    // Leaving by a skip has to undo what the movie changed: the idle timer, the overlay and the
    // layer, and the cues are used up.
    EXPECT_FALSE(game.Activity().LastCall("UI_SetIdleTimerDisabled").Argument<bool>(0));
    EXPECT_EQ(overlayLayer->Type(), kOverlayEvent);
    EXPECT_TRUE(moviePlayer.Cues().music.empty());
    EXPECT_EQ(GX_GetLayer(), LAYER_GAME);
}

TEST_F(Movie, OneThatCannotBeSkippedStillRotates) {
    moviePlayer.skipAllowed = false;
    LoadMovieCues(kPrologue);
    Play();
    game.Frames(60);
    ShowButtons();
    ASSERT_EQ(Buttons().size(), 1u);
    game.Tap(Buttons()[0].Center());
    game.Frames(2);
    game.Screenshot("movie_rotated");
    EXPECT_TRUE(systemData->movieRotate);
    EXPECT_TRUE(GX_GetViewport().rotated);

    game.Finish();
    EXPECT_FALSE(GX_GetViewport().rotated);
    EXPECT_TRUE(moviePlayer.skipAllowed);
}

TEST_F(Movie, ARotatedOneCanBeSkipped) {
    systemData->movieRotate = 1;
    Play();
    ShowButtons();
    AskToSkip();
    game.Screenshot("movie_rotated_skip");
    // On the rotated screen the answer that skips lies here, not at 504, 620.
    game.Tap({688, 440});
    game.Finish(25);
}

TEST_F(Movie, AMissingOneUsesUpItsCues) {
    game.MayLack("m99");
    LoadMovieCues(kPrologue);
    systemData->movieNumber = 99;
    game.Run(DoMovie);
    EXPECT_THAT(game.TakeSounds(), IsEmpty());
    EXPECT_TRUE(moviePlayer.Cues().music.empty());
    EXPECT_TRUE(moviePlayer.Cues().subtitles.empty());
}

TEST_F(Movie, TheDualScreenFormCountsGameFramesAndKeepsTheSubtitles) {
    moviePlayer.PlayMovieSound(30, 3);
    moviePlayer.SetSubTitle(0, 0, 9);
    systemData->movieNumber = 1;
    game.Start(DoMovieDual);
    // Sampled while waiting for the movie to start. A fade would add values between black and 0,
    // so a set of just these two rules it out.
    std::set<int> brightnesses;
    game.WaitUntil([&] {
        brightnesses.insert(draw.Brightness(kMainScreen));
        brightnesses.insert(draw.Brightness(kSubScreen));
        return game.Activity().CallCount("MO_PlayMovie") > 0;
    });
    EXPECT_THAT(brightnesses, ElementsAre(kBrightnessBlack, 0)) << "bright at once, with no fade";
    game.Frames(29);
    EXPECT_THAT(game.TakeSounds(), IsEmpty());
    game.Frames(1);
    EXPECT_THAT(game.TakeSounds(), ElementsAre("SE_003"));
    EXPECT_EQ(game.Text(), "");
    game.Finish();
    // The subtitle was due from the start, yet it is neither shown nor used up.
    EXPECT_EQ(moviePlayer.Cues().subtitles.size(), 1);
}

}  // namespace
