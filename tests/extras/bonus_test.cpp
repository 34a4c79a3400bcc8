/*
 * Walks the bonus screens as a player would: a test sets a mode and the progress that unlocks
 * things, runs the main loop, taps, and checks the pictures, texts, sounds and the mode left
 * behind. The loop ends when a screen hands over to another mode, which is how Try tells a button
 * that leads somewhere from one that does not. Progress lives in systemData and lasts from one run
 * to the next within a test, so a screen can be entered again after a change.
 */
#include "src/core.h"
#include "src/flow/main_loop.h"
#include "tests/harness/harness.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct Bonus : testing::Test {
    void Enter(Mode mode) {
        systemData->GameMode = mode;
        game.Start(MainLoop);
        game.WaitForFadeIn();
        // Drops the sounds of the screen's opening, so that a test's later list holds those of its
        // own taps.
        game.TakeSounds();
    }

    void Tap(Point2D at) {
        game.Tap(at);
        game.Frames(5);
    }

    Mode Leave() {
        game.Key(KEY_B);
        game.Finish();
        return systemData->GameMode;
    }

    // Where a menu's button leads; if it is not offered, where the Back key does.
    Mode Try(Mode menu, Point2D button) {
        Enter(menu);
        game.Tap(button);
        game.Frames(30);
        return game.Running() ? Leave() : systemData->GameMode;
    }

    Harness game;
};

TEST_F(Bonus, TheSecretMenuOffersWhatThePlayerHasEarned) {
    const auto expectWays = [&](std::array<Mode, 6> ways) {
        for (int index = 0; index < 6; ++index) {
            // Two columns and three rows: index 3 is at x 200 + 304 = 504 and y 160 + 92 = 252.
            EXPECT_EQ(Try(Mode::SecretMenu, {200 + index % 2 * 304, 160 + index / 2 * 92}), ways[index])
                << index;
        }
    };
    systemData->accountLoggedIn = true;
    // Title is where Back leads, so it marks the three buttons that are not offered yet.
    expectWays({Mode::WifiJiten, Mode::Title, Mode::Title, Mode::OmakeMode, Mode::CharmBoxMode, Mode::Title});
    // The charm box finds its way back by nextGameMode, so the menu's own mode has to be there.
    EXPECT_EQ(systemData->nextGameMode, Mode::SecretMenu);

    systemData->Puzzle(kPuzzleOpening).SetCompleted();
    systemData->SetBitFlag(kFlagChallengesOpen);
    systemData->saveIndex.loginStatus = 1;
    expectWays({Mode::WifiJiten, Mode::BigJiten, Mode::ChallengeMode, Mode::OmakeMode, Mode::CharmBoxMode,
                Mode::K7IDPrivilegeMode});

    systemData->accountLoggedIn = false;
    EXPECT_EQ(Try(Mode::SecretMenu, {504, 344}), Mode::Title);
    Enter(Mode::SecretMenu);
    game.Screenshot("secret_menu");
}

TEST_F(Bonus, EachViewerOpensAtExactlyItsCarots) {
    const std::tuple<Point2D, int, Mode> viewers[] = {
        {{180, 150}, 2500, Mode::ChrViewMode},   {{380, 150}, 2700, Mode::ArtMode},
        {{580, 150}, 2900, Mode::MusicMode},     {{180, 350}, 3100, Mode::VoiceMode},
        {{380, 350}, 3500, Mode::MovieViewMode},
    };
    EXPECT_EQ(Try(Mode::OmakeMode, {580, 350}), Mode::TopSecretTopMode);
    for (const auto& [at, carots, mode] : viewers) {
        // One carot short, the tap does nothing and Back leads to the secret menu. The first
        // viewer stays shut at 2499 and opens at 2500.
        systemData->carotTotal = carots - 1;
        EXPECT_EQ(Try(Mode::OmakeMode, at), Mode::SecretMenu);
        systemData->carotTotal = carots;
        EXPECT_EQ(Try(Mode::OmakeMode, at), mode);
    }
    systemData->carotTotal = 2900;
    Enter(Mode::OmakeMode);
    game.Screenshot("bonus_menu");
}

TEST_F(Bonus, AllFortyCharacterFilesOpen) {
    Enter(Mode::ChrViewMode);
    game.Screenshot("files");
    for (int file = 0; file < 40; ++file) {
        // A page holds twenty files in five columns and four rows. With file at 27, the second
        // page is open and the tap goes to column 2 and row 1, at x 380 and y 232.
        if (file == 20) Tap({400, 500});
        Tap({130 + file % 5 * 125, 140 + file % 20 / 5 * 92});
        EXPECT_EQ(game.Background(kSubScreen, kBG2), Format("/bg/chr_data%d.png", file + 1).view());
        // True for 1 and 39, the second file and the last.
        if (file % 38 == 1) game.Screenshot(Format("files_%d", file + 1));
    }
    EXPECT_TRUE(game.Shows("Jules Neap The newest"));

    Tap({150, 500});
    // Changed while the screen is open: the text is fetched when a file is tapped, so the next tap
    // already shows the new wording.
    OS_SetLanguage(kEnglishUS);
    Tap({130, 140});
    EXPECT_TRUE(game.Shows("A land surveyor."));
    EXPECT_FALSE(game.Shows("Dovric"));
    EXPECT_EQ(Leave(), Mode::OmakeMode);
}

// The harness fails a screen that asks for anything that a language lacks.
TEST_F(Bonus, EveryScreenOpensAndClosesInFrenchAndJapanese) {
    systemData->carotTotal = 3500;
    systemData->saveIndex.loginStatus = 3;
    systemData->tagCharms.Set(1);
    for (const Language language : {kFrench, kJapanese}) {
        OS_SetLanguage(language);
        for (const Mode mode :
             {Mode::SecretMenu, Mode::OmakeMode, Mode::ChrViewMode, Mode::ArtMode, Mode::MusicMode,
              Mode::VoiceMode, Mode::MovieViewMode, Mode::InfoMode, Mode::WifiJiten, Mode::ChallengeMode,
              Mode::KeeperMode, Mode::TopSecretTopMode, Mode::TopSecretCharaMode, Mode::CharmBoxMode,
              Mode::NFCReadMode, Mode::NFCHistoryMode, Mode::K7IDPrivilegeMode}) {
            Enter(mode);
            if (mode == Mode::ChrViewMode || mode == Mode::MusicMode || mode == Mode::InfoMode) {
                Tap({130, 140});
                // Long enough for a chosen track to start, which takes 35 frames from the tap.
                game.Frames(40);
            }
            game.Screenshot(Format("language_%d_mode_%d", language, static_cast<int>(mode)));
            EXPECT_NE(Leave(), mode);
        }
    }
}

TEST_F(Bonus, TheArtGalleryWrapsBothWays) {
    systemData->GameMode = Mode::ArtMode;
    game.Start(MainLoop);
    // Enter would wait for the fade and miss the frame in which the background first appears.
    game.WaitUntil([&] { return game.Background() == "/bg/artmode_bg.png"; });
    EXPECT_EQ(game.Background(kSubScreen), "/bg/ebg_114.png") << "in the same frame";
    game.WaitForFadeIn();
    Tap({280, 430});
    EXPECT_EQ(game.Background(kSubScreen), "/bg/ebg_182.png");
    EXPECT_TRUE(game.Shows("Slack Water"));
    // The tap back from the first picture has led to the last. The first tap here wraps forward to
    // the first picture again, and twenty more end on it once more.
    for (int picture = 1; picture <= 21; ++picture) {
        Tap({480, 430});
        if (picture == 2 || picture == 13) game.Screenshot(Format("art_%d", picture));
    }
    EXPECT_EQ(game.Background(kSubScreen), "/bg/ebg_114.png");
    EXPECT_FALSE(game.Shows("Slack Water"));
    EXPECT_EQ(Leave(), Mode::OmakeMode);
}

TEST_F(Bonus, ATrackStartsOnceTheLastHasFaded) {
    Enter(Mode::MusicMode);
    game.Screenshot("music");
    const std::pair<Point2D, std::string> tracks[] = {
        {{130, 140}, "BGM_009"}, {{130, 140}, "BGM_009"}, {{620, 430}, "BGM_019"}};
    for (const auto& [at, music] : tracks) {
        // The harness's own tap, because the fixture's adds five frames and would upset the count.
        game.Tap(at);
        game.Frames(34);
        EXPECT_THAT(game.TakeSounds(), ElementsAre("SE_023"));
        // The track comes in frame 35 and not before, even when it is the one already playing.
        game.Frames(1);
        EXPECT_THAT(game.TakeSounds(), ElementsAre(music));
    }
    EXPECT_TRUE(game.Shows("The Road Home"));
    game.Screenshot("music_chosen");
    EXPECT_EQ(Leave(), Mode::OmakeMode);

    // Not by Enter, which would throw away the very sound that is looked for: the menu's music has
    // to come back.
    game.Start(MainLoop);
    game.WaitForFadeIn();
    EXPECT_THAT(game.TakeSounds(), Contains("BGM_002"));
}

TEST_F(Bonus, TheVoiceListsFollowTheLanguageAndWrap) {
    const std::tuple<Language, std::string, std::string> lastVoices[] = {
        {kEnglish, "SP_V_OP_141", "SP_V_OP_139"}, {kJapanese, "SP_V_OP_140", "SP_V_OP_138"}};
    for (const auto& [language, dovric, tamo] : lastVoices) {
        OS_SetLanguage(language);
        Enter(Mode::VoiceMode);
        if (language == kEnglish) game.Screenshot("voices");
        // The first two taps step both lists back from their first voice to their last, which is
        // numbered one lower in Japanese. The next two play those voices. Then the second list
        // steps forward, wraps, and plays 101.
        for (const Point2D at :
             {Point2D{150, 450}, {470, 450}, {230, 340}, {540, 340}, {610, 450}, {540, 340}})
            Tap(at);
        EXPECT_THAT(game.TakeSounds(),
                    ElementsAre("SE_020", "SE_020", dovric, tamo, "SE_020", "SP_V_OP_101"));
        EXPECT_TRUE(game.Shows("Boots on, then. Will you tell me"));
        EXPECT_EQ(Leave(), Mode::OmakeMode);
        EXPECT_FALSE(sound.PlayingVoice());
    }
}

TEST_F(Bonus, TheViewerPlaysAMovieAndComesBack) {
    // Movie 2 has to play even without its script, and so without subtitles.
    game.RemoveFile("/script/event/m2.gds");
    const std::tuple<Point2D, int, std::string_view> movies[] = {
        {{130, 140}, 17, "For forty years"}, {{380, 140}, 2, ""}, {{500, 430}, 18, "The keys are yours"}};
    for (const auto& [at, movie, subtitle] : movies) {
        EXPECT_EQ(Try(Mode::MovieViewMode, at), Mode::EventMovie);
        game.Start(MainLoop);
        game.Frames(100);
        EXPECT_TRUE(game.Shows(subtitle));
        EXPECT_THAT(game.Activity().LastCall("MO_PlayMovie").Argument<std::string>(0),
                    testing::EndsWith(Format("/m%d.mp4", movie).c_str()));
        game.Finish();
        EXPECT_EQ(systemData->GameMode, Mode::MovieViewMode);
    }
    // Starts from lit screens, so the black in the first frame must be the viewer's doing.
    draw.SetBothBrightness(0);
    systemData->GameMode = Mode::MovieViewMode;
    game.Start(MainLoop);  // and its first frame
    EXPECT_EQ(draw.Brightness(kMainScreen), kBrightnessBlack);
    EXPECT_EQ(draw.Brightness(kSubScreen), kBrightnessBlack);
    game.WaitForFadeIn();
    game.Screenshot("movies");
    EXPECT_EQ(Leave(), Mode::OmakeMode);
}

TEST_F(Bonus, MysteriesOpenByTheirFlagsAndLoseTheirMarks) {
    const auto marks = [&] { return game.Sprites("/ani/new_button.png").size(); };
    for (const int flag : {300, 309, 329, 322}) systemData->SetBitFlag(flag);
    // Cleared first, so that the two marks set next are the only ones to count.
    systemData->infoModeNew = {};
    systemData->SetInfoModeNew(0, true);
    systemData->SetInfoModeNew(9, true);
    systemData->newInfoMark = true;

    Enter(Mode::InfoMode);
    game.Screenshot("mysteries");
    EXPECT_EQ(game.Sprites("/ani/info_mode_chr.png").size(), 3u);
    // The second and third places are still locked and must show nothing.
    Tap({255, 200});
    Tap({380, 200});
    EXPECT_THAT(game.Text(kSubScreen), IsEmpty());
    Tap({130, 200});
    EXPECT_TRUE(game.Shows("The Missing Tables For forty years"));
    EXPECT_EQ(marks(), 1u);
    EXPECT_THAT(game.Sprites("/ani/info_mes.png"), IsEmpty());
    game.Screenshot("mystery");
    EXPECT_EQ(Leave(), Mode::MainMenu);
    // Entry 9 is still unread, so the overall mark stays. It goes once that one has been opened
    // too.
    EXPECT_TRUE(systemData->newInfoMark);

    Enter(Mode::InfoMode);
    Tap({630, 390});
    EXPECT_TRUE(game.Shows("The Blank Page It is the page"));
    Leave();
    EXPECT_FALSE(systemData->newInfoMark);
}

}  // namespace
