/*
 * Takes a menu screen from its clearing to its fade-out and changes the music around it. The music
 * starts only after its sound group and song are loaded, and the ways out fade the old song and
 * wait a fixed number of frames before they stop or replace it.
 */
#include "src/widgets/menu_scene.h"

#include "src/core.h"

namespace {

constexpr int kMusicSideStory = 8;
constexpr int kMusicFadeFrames = 10;
constexpr int kMenuMusicFadeFrames = 30;

}  // namespace

MenuScene::MenuScene() { video.ClearScene(); }

MenuScene::MenuScene(const Look& look) : MenuScene() { Show(look); }

void MenuScene::Show(const Look& look) {
    overlayLayer->SetType(look.overlay);
    bgManager.LoadBGXCache(look.mainBackground);
    if (!look.subBackground.empty()) bgManager.LoadSubBGXCache(look.subBackground);
    // The frame ends here, after the overlay and backgrounds are set and before the blending is.
    video.VSyncProcess();
    G2_SetBlendAlpha(kMaskBG0, kMaskBG0 | kMaskBG1 | kMaskBG2 | kMaskBG3, 15, 15);
}

void MenuScene::Close() {
    // Fading first keeps the clearing out of sight.
    draw.FadeOutOnly();
    video.ClearScene();
}

void MenuScene::PlayMenuMusic() {
    sound.LoadOtherGroup(kSoundsOfMenus);
    sound.LoadBGMDirect(kMusicMain);
    sound.AutoPlayBGM();
}

void MenuScene::StopMenuMusic() {
    sound.FadeOutBGM();
    // Without this wait StopSeq would cut the fade short.
    video.WaitVSync(kMenuMusicFadeFrames);
    sound.StopSeq();
}

void MenuScene::PlaySideStoryMusic(int soundsOfScreen) {
    sound.LoadOtherGroup(soundsOfScreen);
    sound.LoadBGMDirect(kMusicSideStory);
    sound.AutoPlayBGM();
}

void MenuScene::ReturnToRoomMusic() {
    sound.FadeOutBGM();
    video.WaitVSync(kMusicFadeFrames);
    sound.ForceBGMLoad();
    sound.LoadRoomGroup();
    sound.AutoPlayBGM();
}
