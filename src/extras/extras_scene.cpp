/*
 * Builds and clears the picture of an extras screen and changes between its music and that of the
 * room. Constructing with a look clears first and then shows; closing fades out before it clears,
 * so that the picture does not vanish at a stroke.
 */
#include "src/extras/extras_scene.h"

#include "src/core.h"

namespace {

constexpr int kMusicSideStory = 8;
constexpr int kMusicFadeFrames = 10;
constexpr int kMenuMusicFadeFrames = 30;

}  // namespace

ExtrasScene::ExtrasScene() { Clear(); }

ExtrasScene::ExtrasScene(const Look& look) : ExtrasScene() { Show(look); }

void ExtrasScene::Clear() { video.ClearScene(); }

void ExtrasScene::Show(const Look& look) {
    overlayLayer->SetType(look.overlay);
    bgManager.LoadBGXCache(look.mainBackground);
    // A look without a sub background leaves that screen's background as it is.
    if (!look.subBackground.empty()) bgManager.LoadSubBGXCache(look.subBackground);
    video.VSyncProcess();
    G2_SetBlendAlpha(kMaskBG0, kMaskBG0 | kMaskBG1 | kMaskBG2 | kMaskBG3, 15, 15);
}

void ExtrasScene::Close() {
    draw.FadeOutOnly();
    Clear();
}

void ExtrasScene::PlayMenuMusic() {
    sound.LoadOtherGroup(kSoundsOfMenus);
    sound.LoadBGMDirect(kMusicMain);
    sound.AutoPlayBGM();
}

void ExtrasScene::StopMenuMusic() {
    sound.FadeOutBGM();
    // Gives the fade its frames before the sequence is stopped.
    video.WaitVSync(kMenuMusicFadeFrames);
    sound.StopSeq();
}

void ExtrasScene::PlaySideStoryMusic(int soundsOfScreen) {
    sound.LoadOtherGroup(soundsOfScreen);
    sound.LoadBGMDirect(kMusicSideStory);
    sound.AutoPlayBGM();
}

void ExtrasScene::ReturnToRoomMusic() {
    sound.FadeOutBGM();
    // The room's music is loaded only after this wait, which leaves the old music time to fade.
    video.WaitVSync(kMusicFadeFrames);
    sound.ForceBGMLoad();
    sound.LoadRoomGroup();
    sound.AutoPlayBGM();
}
