/*
 * Ends frames, waits for input, and applies fixed sets of views, priorities and blending.
 * VSyncProcess is the full frame end: it plays the registered animations, lets the backgrounds do
 * their part, passes through WaitVSync and then advances FrameClock. The waits call WaitVSync
 * directly, so only overlays, touch ripples and sound go on during them. The view presets act on
 * whichever layer is current, so the layer must be chosen first.
 */
#include "src/graphics/video.h"

#include "platform/display/display.h"
#include "platform/display/view.h"
#include "platform/game_thread.h"
#include "platform/sound.h"
#include "src/graphics/animation_shell_obj.h"
#include "src/graphics/background.h"
#include "src/graphics/draw.h"
#include "src/graphics/overlay.h"
#include "src/graphics/texture_block_manager.h"
#include "src/graphics/touch_effect.h"
#include "src/input/input.h"
#include "src/input/pen.h"
#include "src/text/font.h"

namespace {

constexpr ViewParameters kHalfView = {640, 512, 768, 568, 640, 626, 0, 9};
constexpr ViewParameters kPuzzleView = {640, 512, 768, 568, 640, 626, 29, 9};
constexpr ViewParameters kRoomMainView = {640, 560, 768, 620, 640, 620, 0, 9};
constexpr ViewParameters kRoomSubView = {640, 464, 768, 516, 640, 632, 0, 9};
constexpr ViewParameters kFullView = {640, 1024, 768, 1136, 640, 1252, 0, 9};
constexpr ViewParameters kTallView = {640, 1024, 768, 1136, 640, 1386, 0, 0};
constexpr ViewParameters kUpperLayerView = {640, 1024, 768, 1136, 640, 1386, -9, 0};
constexpr ViewParameters kNoView = {640, 0, 768, 0, 640, 0, 0, 9};

void SetViews(const ViewParameters& main, const ViewParameters& sub) {
    GX_SetViewSize(kMainScreen, main);
    GX_SetViewSize(kSubScreen, sub);
}

}  // namespace

int FrameClock = 0;
VideoObject video;

void VideoObject::Init() {
    SetDefaultPriority();
    SetViewSize();
}

// LAYER_GAME is left out of the loop and made current at the end, so the brightness calls and the
// code after Start find it selected.
void VideoObject::Start() {
    for (const Layer layer : kAllLayers) {
        if (layer == LAYER_GAME) continue;
        GX_SetLayer(layer);
        SetViews(layer == LAYER_PAD ? kFullView : kUpperLayerView, kNoView);
        G2_SetBG0Priority(1);
    }
    GX_SetLayer(LAYER_GAME);
    draw.SetBrightness(kBrightnessBlack);
    draw.SetSubBrightness(kBrightnessBlack);
}

void VideoObject::PreFrameProcess() {
    G3X_Reset();
    tBlockManager.drawCount = 0;
}

// The animations play before the wait, so that they belong to the frame that is ending. FrameClock
// moves last, so everything drawn within one frame reads the same value.
void VideoObject::VSyncProcess() {
    PreVSync();
    bgManager.OnVSync();
    WaitVSync();
    ++FrameClock;
}

void VideoObject::PreVSync() {
    for (AnimationShellOBJObject* animation : animeBuffer_) animation->Play();
}

// Overlays and ripples are drawn again on every pass, so they keep moving through a long wait.
// Both objects must exist before the first call. A count of 0 returns at once.
void VideoObject::WaitVSync(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        overlayLayer->DrawAll();
        touchEffect->DrawAll();
        SND_Main();
        OS_WaitVBlankIntr();
    }
}

// The pen is read before each wait, so a release seen on the first pass returns without spending a
// frame.
void VideoObject::WaitVSyncOrPenTouch(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        pen.Process();
        if (pen.Released()) return;
        WaitVSync();
    }
}

// A release that was reported before the call does not end the wait, because the first Process
// replaces it.
void VideoObject::WaitPenTouch() {
    for (pen.Process(); !pen.Released(); pen.Process()) WaitVSync();
}

// A counts while held, so a key still down from earlier returns at once, whereas the pen has to be
// lifted.
void VideoObject::WaitInput() {
    for (;; WaitVSync()) {
        input.Update();
        pen.Process();
        if (pen.Released() || input.A()) return;
    }
}

// Null is dropped here, which lets PreVSync call Play without a check.
void VideoObject::SetAnimeBuff(AnimationShellOBJObject* animation) {
    if (animation) animeBuffer_.Add(animation);
}

void VideoObject::ResetAnimeBuff() { animeBuffer_.clear(); }

void VideoObject::ClearAll() {
    aniMaster.Reset();
    font.ClearFontScreen();
    bgManager.ClearAll();
}

// The frame end comes last, so that the cleared state goes through it before the caller builds the
// next screen.
void VideoObject::ClearScene() {
    DisableAlphaBlend();
    ClearAll();
    VSyncProcess();
}

void VideoObject::SetViewSize() { SetViews(kHalfView, kHalfView); }
void VideoObject::SetQViewSize() { SetViews(kPuzzleView, kHalfView); }
void VideoObject::SetRoomViewSize() { SetViews(kRoomMainView, kRoomSubView); }
void VideoObject::SetFullscreenViewSize() { SetViews(kFullView, kNoView); }
void VideoObject::SetiPhoneXViewSize() { SetViews(kTallView, kNoView); }

// On the main screen BG2 is in front, then BG0, BG1 and BG3. The sub screen's BG2 is not named and
// so keeps its priority.
void VideoObject::SetDefaultPriority() {
    SetPriorities(kSubScreen, {.bg0 = 2, .bg1 = 1, .bg3 = 3});
    SetPriorities(kMainScreen, {.bg0 = 1, .bg1 = 2, .bg2 = 0, .bg3 = 3});
    GX_SetDispSelect(GXDispSelect::MainBelow);
}

void VideoObject::SetSavePriority() { SetPriorities(kMainScreen, {.bg0 = 2, .bg1 = 1, .bg2 = 0, .bg3 = 3}); }
void VideoObject::SetEventPriority() { SetPriorities(kMainScreen, {.bg0 = 1, .bg1 = 0, .bg2 = 2, .bg3 = 3}); }
void VideoObject::SetGameSelectMode() {
    SetPriorities(kMainScreen, {.bg0 = 1, .bg1 = 0, .bg2 = 3, .bg3 = 2});
}

// Unlike SetEventPriority, this leaves BG3 where it was. The blending stays on until another call
// replaces it, such as DisableAlphaBlend.
void VideoObject::SetEventMode() {
    ClearAll();
    G2_SetBlendAlpha(kMaskBG0, kMaskBG1 | kMaskBG3, 15, 15);
    SetPriorities(kMainScreen, {.bg0 = 1, .bg1 = 0, .bg2 = 2});
}

void VideoObject::SetSaveAlphaBlend() { G2_SetBlendAlpha(kMaskBG0, kMaskBG1 | kMaskBG3, 15, 5); }

void VideoObject::DisableAlphaBlend() {
    G2_SetBlendAlpha(kMaskNone, kMaskNone, 0, 0);
    G2S_SetBlendAlpha(kMaskNone, kMaskNone, 0, 0);
}

void SetPriorities(Screen screen, PlanePriorities priorities) {
    const auto set = [&](Plane plane, int priority) {
        // Planes left at kUnchanged are skipped, so {.bg3 = 0} moves BG3 alone.
        if (priority != PlanePriorities::kUnchanged) G2_SetBGPriority(screen, plane, priority);
    };
    set(kBG0, priorities.bg0);
    set(kBG1, priorities.bg1);
    set(kBG2, priorities.bg2);
    set(kBG3, priorities.bg3);
}

int GetTopScreen(Screen screen) { return GX_GetViewport(screen).logical.y; }

int GetUnderScreen(Screen screen) {
    const Rect view = GX_GetViewport(screen).logical;
    // The edge is exclusive: y 10 and height 380 give 390, the first row below the view.
    return view.y + view.h;
}

int GetRightScreen(Screen screen) {
    const Rect view = GX_GetViewport(screen).logical;
    return view.x + view.w;
}

int GetDialogY() {
    // The viewport is read with the dialog layer current. Three quarters of the way down, y 0 and
    // height 400 give 300.
    const ScopedLayer layer(LAYER_DIALOG);
    const Rect view = GX_GetViewport().logical;
    return view.y + view.h * 3 / 4;
}
