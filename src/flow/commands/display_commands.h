// Fades, waits and backgrounds.
#pragma once

#include "src/flow/commands/handler.h"
#include "src/frame.h"
#include "src/graphics/animation_master.h"
#include "src/graphics/background.h"
#include "src/graphics/draw.h"
#include "src/graphics/overlay.h"
#include "src/text/font.h"

// Fades.
constexpr Handler SCRIPT_CMD_FadeIn = ActUnlessDryRun([] { draw.FadeIn(); });
constexpr Handler SCRIPT_CMD_FadeInOnly = ActUnlessDryRun([] { draw.FadeInOnly(); });
constexpr Handler SCRIPT_CMD_FadeInOnlySub = ActUnlessDryRun([] { draw.FadeInOnlySub(); });
constexpr Handler SCRIPT_CMD_FadeInOnlyMain = ActUnlessDryRun([] { draw.FadeInOnlyMain(); });
constexpr Handler SCRIPT_CMD_FadeOut = ActUnlessDryRun([] { draw.FadeOut(); });
constexpr Handler SCRIPT_CMD_FadeOutOnly = ActUnlessDryRun([] { draw.FadeOutOnly(); });
constexpr Handler SCRIPT_CMD_FadeOutOnlySub = ActUnlessDryRun([] { draw.FadeOutOnlySub(); });
constexpr Handler SCRIPT_CMD_FadeOutOnlyMain = ActUnlessDryRun([] { draw.FadeOutOnlyMain(); });

// Waits.
constexpr Handler SCRIPT_CMD_WaitPenTouch = ActUnlessDryRun([] { video.WaitPenTouch(); });
constexpr Handler SCRIPT_CMD_WaitInput = ActUnlessDryRun([] { video.WaitInput(); });
// A dry run still reads the frame count, so that the next command starts at its own token, but
// nothing waits.
constexpr Handler SCRIPT_CMD_WaitVSyncOrPenTouch =
    ActUnlessDryRun([](int frames) { video.WaitVSyncOrPenTouch(frames); });
constexpr Handler SCRIPT_CMD_VSyncProcess = ActUnlessDryRun([] { video.VSyncProcess(); });
constexpr Handler SCRIPT_CMD_WaitFrame = ActUnlessDryRun([](int frames) { video.WaitVSync(frames); });
constexpr Handler SCRIPT_CMD_DrawFrames = ActUnlessDryRun([](int frames) { RunFrames(frames); });

// Backgrounds.
constexpr Handler SCRIPT_CMD_LoadBG =
    ActUnlessDryRun([](Text name, int plane) { bgManager.LoadBGXCache(name, plane); });
constexpr Handler SCRIPT_CMD_LoadSubBG =
    ActUnlessDryRun([](Text name, int plane) { bgManager.LoadSubBGXCache(name, plane); });
constexpr Handler SCRIPT_CMD_ModifyBGPal =
    ActUnlessDryRun([](int r, int g, int b, int amount) { bgManager.ModifyPalette(r, g, b, amount); });
constexpr Handler SCRIPT_CMD_ModifySubBGPal =
    ActUnlessDryRun([](int r, int g, int b, int amount) { bgManager.ModifySubPalette(r, g, b, amount); });
// Only stores the count and returns, so the script goes on at once and needs a wait of its own if
// the next step is to come after the shaking. A second command replaces the count instead of
// adding to it.
constexpr Handler SCRIPT_CMD_ShakeBG =
    ActUnlessDryRun([](int frames) { bgManager.mainShakeFrames = frames; });
constexpr Handler SCRIPT_CMD_ShakeSubBG =
    ActUnlessDryRun([](int frames) { bgManager.subShakeFrames = frames; });

constexpr Handler SCRIPT_CMD_LoadBGSetFadeIn =
    ActUnlessDryRun([](Text main, Text sub, int r, int g, int b, int amount) {
        // All six arguments have been read by now, so a script that is cut short changes neither
        // screen. The tint goes on the main palette alone, after the loading, and one VSyncProcess
        // comes between these changes and the fade.
        bgManager.LoadBGXCache(main);
        bgManager.LoadSubBGXCache(sub);
        bgManager.ModifyPalette(r, g, b, amount);
        video.VSyncProcess();
        draw.FadeIn();
    });

// Clearing up.

constexpr Handler SCRIPT_CMD_UnloadAllGfx = ActUnlessDryRun([] {
    aniMaster.Reset();
    bgManager.ClearAll();
    font.ClearFontScreen();
    video.VSyncProcess();
});

// Unlike UnloadAllGfx, this leaves the backgrounds alone and resets only the main animations. The
// font screen is cleared by both.
constexpr Handler SCRIPT_CMD_UnloadMainGfx = ActUnlessDryRun([] {
    aniMaster.ResetMain();
    font.ClearFontScreen();
    video.VSyncProcess();
});

// Sheets stay until the sheet master is reset.
constexpr Handler SCRIPT_CMD_FreeEventAniMemory = Ignore<>;

// The frame around the game, and the text colour.

constexpr Handler SCRIPT_CMD_SetFullScreen = ActUnlessDryRun([](MasterObject& target, int mode) {
    // Only 1 chooses the full screen; 0, 2 or any other number gives the room size.
    if (mode == 1) {
        video.SetFullscreenViewSize();
    } else {
        video.SetRoomViewSize();
    }
    // Comes after both branches, so that the target adjusts to the view size just set.
    target.adjustCharaPosition();
});

constexpr Handler SCRIPT_CMD_SetBandType = ActUnlessDryRun([](int type) { overlayLayer->SetType(type); });
// Cuts each channel from eight bits to five: 255 becomes 31, 128 becomes 16, and anything from 0
// to 7 becomes 0.
constexpr Handler SCRIPT_CMD_SetFontUserColor =
    ActUnlessDryRun([](int r, int g, int b) { font.SetUserColor(r >> 3, g >> 3, b >> 3); });
