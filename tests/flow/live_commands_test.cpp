// What the display and sound commands show and play.
#include "platform/display/screen_state.h"
#include "tests/core/core_test.h"

namespace {

// Plays scripts with RunScript inside the running game, so that their effects can be read from the
// display, the sound and the global state.
class LiveCommands : public CoreTest {
protected:
    // Answers the frames that passed.
    int Run(std::string_view source) {
        Start(source);
        return game.Finish();
    }
    // Returns while the script may still be waiting, which lets a test send keys and touches
    // before it calls Finish. Run is for scripts that end without input.
    void Start(std::string_view source) {
        game.WriteScript("/script/test.gds", source);
        game.Start([] { RunScript("/script/test.gds"); });
    }

    // Reads the tint of plane kBG3 alone, as an array that a matcher can compare.
    static std::array<int, 3> Tint(Screen screen) {
        const auto& tint = GX_GetScreenState(screen).bgPlanes[kBG3].tint;
        return {tint.r, tint.g, tint.b};
    }
};

// Both screens start from the same brightness, -16 for dark or 0 for normal, so a screen that a
// command should leave alone is seen to keep it: after FadeInOnlySub the main screen is still at
// -16 and the sub screen at 0.
TEST_F(LiveCommands, EachFadeChangesItsOwnScreens) {
    const struct {
        std::string_view command;
        int from = 0;
        int main = 0;
        int sub = 0;
        int frames = 0;
        int ticks = 0;  // a fade that prepares its frames runs the clock twice as fast
    } cases[] = {
        {"FadeIn", -16, 0, 0, 16, 32},          {"FadeInOnly", -16, 0, 0, 16, 16},
        {"FadeInOnlySub", -16, -16, 0, 16, 32}, {"FadeInOnlyMain", -16, 0, -16, 17, 17},
        {"FadeOut", 0, -16, -16, 17, 34},       {"FadeOutOnly", 0, -16, -16, 17, 17},
        {"FadeOutOnlySub", 0, 0, -16, 17, 17},  {"FadeOutOnlyMain", 0, -16, 0, 17, 17},
    };
    for (const auto& [command, from, main, sub, frames, ticks] : cases) {
        SCOPED_TRACE(command);
        draw.SetBothBrightness(from);
        // Set back for each case, as the ticks are compared as a total.
        FrameClock = 0;
        EXPECT_EQ(Run(command), frames);
        EXPECT_EQ(FrameClock, ticks);
        EXPECT_EQ(draw.Brightness(kMainScreen), main);
        EXPECT_EQ(draw.Brightness(kSubScreen), sub);
    }
}

// The first key ends WaitInput, which lets AddItem run. The second finds WaitPenTouch and must
// change nothing, so the script is still running ten frames later, until the tap.
TEST_F(LiveCommands, OnlyWaitInputEndsWithAKey) {
    Start("WaitInput\nAddItem 1\nWaitPenTouch\nWaitVSyncOrPenTouch 3");
    game.Key(KEY_A);
    game.Key(KEY_A);
    game.Frames(10);
    EXPECT_TRUE(systemData->CheckItem(1));
    EXPECT_TRUE(game.Running());
    game.Tap({300, 300});
    game.Finish(4);
}

// The tint 255 0 0 at strength 128 is mixed with white: red stays at 255, and the others fall to
// 255 - 128 = 127. At strength 255 the given color replaces the tint entirely. The two frames
// drawn at the end of the second script take the shakes from 7 to 5 and from 9 to 7.
TEST_F(LiveCommands, BackgroundsAreLoadedTintedShakenAndCleared) {
    game.MayLack("/bg/");
    EXPECT_EQ(Run("LoadBGSetFadeIn a.bgx b.bgx 255 0 0 128\nLoadBG c.bgx 2\nLoadSubBG d.bgx 2"), 1 + 16);
    EXPECT_EQ(game.Background(kMainScreen), "/bg/a.png");
    EXPECT_EQ(game.Background(kSubScreen), "/bg/b.png");
    EXPECT_EQ(game.Background(kMainScreen, kBG2), "/bg/c.png");
    EXPECT_EQ(game.Background(kSubScreen, kBG2), "/bg/d.png");
    EXPECT_THAT(Tint(kMainScreen), ElementsAre(255, 127, 127));

    Run("ModifyBGPal 1 2 3 255\nModifySubBGPal 4 5 6 255\nShakeBG 7\nShakeSubBG 9\nDrawFrames 2");
    EXPECT_THAT(Tint(kMainScreen), ElementsAre(1, 2, 3));
    EXPECT_THAT(Tint(kSubScreen), ElementsAre(4, 5, 6));
    EXPECT_EQ(bgManager.mainShakeFrames, 5);
    EXPECT_EQ(bgManager.subShakeFrames, 7);

    WriteSheet("s", StillSheet({"still"}));
    const AnimationShellObject main("s.spr");
    const AnimationShellOBJObject sub("s.spr");
    font.String({100, 100}, "Gone");
    // Unloading the main screen takes its text and its sheet but must spare the sub screen's sheet
    // and the center line, which only UnloadAllGfx removes.
    EXPECT_EQ(Run("UnloadMainGfx"), 1);
    EXPECT_EQ(game.Text(), "");
    EXPECT_TRUE(!main.Sheet() && sub.Sheet() && overlayLayer->centerLineOn);
    EXPECT_EQ(Run("UnloadAllGfx"), 1);
    EXPECT_FALSE(sub.Sheet() || overlayLayer->centerLineOn);
}

// The color 255 0 8 is kept with five bits for each part: red 31 and blue 1 << 10 give 0x041F.
TEST_F(LiveCommands, TheViewTheBandsAndTheTextColorFollowTheScript) {
    Run("SetFullScreen 1\nSetBandType 220\nSetFontUserColor 255 0 8");
    EXPECT_EQ(GX_GetViewport(kMainScreen).parameters.midHeight, 1136);
    EXPECT_EQ(overlayLayer->Type(), kOverlayRoom);
    font.colorIndex = kTextUser;
    EXPECT_EQ(font.GetFontColorPalette(), 0x041F);
    Run("SetFullScreen 2");
    EXPECT_EQ(GX_GetViewport(kMainScreen).parameters.midHeight, 620);
}

// PlaySound looks its number up, so 2 plays SE_011, and 6 and 1 share a sound; numbers without an
// entry, -1 among them, are silent. PlaySoundDirect uses the number itself.
TEST_F(LiveCommands, SoundsAreChosenByKeyOrByNumber) {
    game.MayLack("SE_");
    Run("PlaySound 0\nPlaySound 39\nPlaySound 56\nPlaySound -1");
    EXPECT_THAT(game.TakeSounds(), IsEmpty());
    Run("PlaySound 2\nPlaySound 45\nPlaySound 6\nPlaySound 1\nPlaySoundDirect 4\nPlayBridgeSound");
    EXPECT_THAT(game.TakeSounds(), ElementsAre("SE_011", "SE_003", "SP_002", "SP_002", "SE_004", "SE_700"));
}

// PlayBGM 3 is heard but leaves 4 as the current music. Event group 171 brings back the saved
// music and also sets the current event.
TEST_F(LiveCommands, OnlyLoadingChangesTheCurrentMusic) {
    Run("LoadPlayBGM 4 0\nPlayBGM 3");
    EXPECT_THAT(game.TakeSounds(), ElementsAre("BGM_004", "BGM_003"));
    EXPECT_EQ(sound.CurrentBGM(), 4);
    Run("LoadOtherSoundGroup 5");
    EXPECT_EQ(sound.CurrentBGM(), kMusicPuzzle);

    sound.savedBGM = 5;
    Run("LoadEventSoundGroup 171");
    EXPECT_EQ(sound.CurrentBGM(), 5);
    EXPECT_EQ(systemData->currentEvent, 1);
}

// AutoPlayBGM stands for the next screen asking for its music. A fade to a volume is not a
// fade-out, and a fade-in takes a fade-out back, so neither leads to a restart. The music is
// playing again after each case, which gives the next one the same start.
TEST_F(LiveCommands, TheNextScreenRestartsOnlyMusicThatWasFadedOut) {
    systemData->GameMode = Mode::Room;
    Run("LoadPlayBGM 2 0");
    sound.AutoPlayBGM();
    const std::pair<std::string_view, bool> cases[] = {
        {"FadeOutBGM 0", true},
        {"FadeOutBGMScript", true},
        {"FadeOutBGMQuick", true},
        {"FadeToVolumeBGM 0 5", false},
        {"FadeOutBGM 0\nFadeInBGM 0", false},
        {"FadeOutBGM 0\nFadeInBGMScript", false},
    };
    for (const auto& [source, restarts] : cases) {
        // Drops the sounds heard so far, so that only a restart is counted.
        game.TakeSounds();
        EXPECT_EQ(Run(source), 0);
        sound.AutoPlayBGM();
        EXPECT_THAT(game.TakeSounds(), SizeIs(restarts ? 1 : 0)) << source;
    }
}

}  // namespace
