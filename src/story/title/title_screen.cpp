/*
 * Plays the title from a dark screen to a faded one: Open prepares the display and fades in, Do
 * runs the logo until a touch is accepted, and Close fades out and undoes the display settings.
 */
#include "src/story/title/title_screen.h"

#include "src/core.h"

namespace {

constexpr int kMusicTitleAlone = 9;

constexpr int kDarkFrames = 60;
constexpr int kFramesPerFadeStep = 2;
constexpr int kFramesAfterTouch = 10;
constexpr int kFramesAfterMusic = 109;

}  // namespace

TitleScreenObject::FreshScene::FreshScene() {
    aniMaster.Reset();
    bgManager.ClearMain2();
    bgManager.ClearSub();
    bgManager.LoadBGXCache("title_full.bgx");
}

void TitleScreenObject::Do() {
    Open();
    // Accept is reached only on a touch or Start. An early one gets false, which finishes the drop
    // and keeps the loop going, so a second is needed to leave.
    RunFramesUntil([this] { return (Tapped() || input.Start()) && logoDrop_.Accept(); },
                   [this] { logoDrop_.Play(); });
    sound.PlaySound(kSoundStart);
    // DrawLogo does not advance the frame count, so the logo stands still and the prompt is gone.
    RunFrames(kFramesAfterTouch, [this] { logoDrop_.DrawLogo(); });
    Close();
}

void TitleScreenObject::Open() {
    video.SetiPhoneXViewSize();
    overlayLayer->SetType(kOverlayNone);
    video.WaitVSync(kDarkFrames);
    sound.LoadOtherGroup(kSoundsOfTitle);
    RunFrame();

    sound.PlaySeq(kMusicTitleAlone);
    G2_SetBlendAlpha(kMaskBG0, kMaskBG3, 15, 0);
    draw.FadeInOnly(1, kFramesPerFadeStep);
    G2S_SetWnd0InsidePlane(kMaskBG2 | kMaskBG3 | kMaskSprites);
    G2S_SetWndOutsidePlane(kMaskBG2 | kMaskBG3);
    GXS_SetVisibleWnd(true);
}

void TitleScreenObject::Close() {
    sound.StopSeq();
    for (int frame = 0; frame < kFramesAfterMusic; ++frame) video.VSyncProcess();
    draw.FadeOutOnly();
    video.DisableAlphaBlend();
    GXS_SetVisibleWnd(false);
    video.SetViewSize();

    bgManager.SetScrollSub(false, kBG3);
    bgManager.ClearAll();
    aniMaster.Reset();
}
