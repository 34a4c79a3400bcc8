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
constexpr Handler SCRIPT_CMD_FadeIn = ActLive([] { draw.FadeIn(); });
constexpr Handler SCRIPT_CMD_FadeInOnly = ActLive([] { draw.FadeInOnly(); });
constexpr Handler SCRIPT_CMD_FadeInOnlySub = ActLive([] { draw.FadeInOnlySub(); });
constexpr Handler SCRIPT_CMD_FadeInOnlyMain = ActLive([] { draw.FadeInOnlyMain(); });
constexpr Handler SCRIPT_CMD_FadeOut = ActLive([] { draw.FadeOut(); });
constexpr Handler SCRIPT_CMD_FadeOutOnly = ActLive([] { draw.FadeOutOnly(); });
constexpr Handler SCRIPT_CMD_FadeOutOnlySub = ActLive([] { draw.FadeOutOnlySub(); });
constexpr Handler SCRIPT_CMD_FadeOutOnlyMain = ActLive([] { draw.FadeOutOnlyMain(); });

// Waits.
constexpr Handler SCRIPT_CMD_WaitPenTouch = ActLive([] { video.WaitPenTouch(); });
constexpr Handler SCRIPT_CMD_WaitInput = ActLive([] { video.WaitInput(); });
constexpr Handler SCRIPT_CMD_WaitVSyncOrPenTouch =
    ActLive([](int frames) { video.WaitVSyncOrPenTouch(frames); });
constexpr Handler SCRIPT_CMD_VSyncProcess = ActLive([] { video.VSyncProcess(); });
constexpr Handler SCRIPT_CMD_WaitFrame = ActLive([](int frames) { video.WaitVSync(frames); });
constexpr Handler SCRIPT_CMD_DrawFrames = ActLive([](int frames) { RunFrames(frames); });

// Backgrounds.
constexpr Handler SCRIPT_CMD_LoadBG =
    ActLive([](Text name, int plane) { bgManager.LoadBGXCache(name, plane); });
constexpr Handler SCRIPT_CMD_LoadSubBG =
    ActLive([](Text name, int plane) { bgManager.LoadSubBGXCache(name, plane); });
constexpr Handler SCRIPT_CMD_ModifyBGPal =
    ActLive([](int r, int g, int b, int amount) { bgManager.ModifyPalette(r, g, b, amount); });
constexpr Handler SCRIPT_CMD_ModifySubBGPal =
    ActLive([](int r, int g, int b, int amount) { bgManager.ModifySubPalette(r, g, b, amount); });
constexpr Handler SCRIPT_CMD_ShakeBG = ActLive([](int frames) { bgManager.mainShakeFrames = frames; });
constexpr Handler SCRIPT_CMD_ShakeSubBG = ActLive([](int frames) { bgManager.subShakeFrames = frames; });

constexpr Handler SCRIPT_CMD_LoadBGSetFadeIn =
    ActLive([](Text main, Text sub, int r, int g, int b, int amount) {
        bgManager.LoadBGXCache(main);
        bgManager.LoadSubBGXCache(sub);
        bgManager.ModifyPalette(r, g, b, amount);
        video.VSyncProcess();
        draw.FadeIn();
    });

// Clearing up.

constexpr Handler SCRIPT_CMD_UnloadAllGfx = ActLive([] {
    aniMaster.Reset();
    bgManager.ClearAll();
    font.ClearFontScreen();
    video.VSyncProcess();
});

constexpr Handler SCRIPT_CMD_UnloadMainGfx = ActLive([] {
    aniMaster.ResetMain();
    font.ClearFontScreen();
    video.VSyncProcess();
});

// Sheets stay until the sheet master is reset.
constexpr Handler SCRIPT_CMD_FreeEventAniMemory = Ignore<>;

// The frame around the game, and the text colour.

constexpr Handler SCRIPT_CMD_SetFullScreen = ActLive([](MasterObject& target, int mode) {
    if (mode == 1) {
        video.SetFullscreenViewSize();
    } else {
        video.SetRoomViewSize();
    }
    target.adjustCharaPosition();
});

constexpr Handler SCRIPT_CMD_SetBandType = ActLive([](int type) { overlayLayer->SetType(type); });
constexpr Handler SCRIPT_CMD_SetFontUserColor =
    ActLive([](int r, int g, int b) { font.SetUserColor(r >> 3, g >> 3, b >> 3); });
