#pragma once

#include "platform/display/layer.h"
#include "platform/geometry.h"
#include "src/fixed_vector.h"

class AnimationShellOBJObject;

// The animation clock: one tick for each frame end and one for each fade step.
extern int FrameClock;

// The end of every frame, waits, and the presets of views, priorities and blending.
class VideoObject {
public:
    void Init();
    // Lays out the upper layers' views and leaves both screens black.
    void Start();

    // Empties the current layer's draw lists.
    void PreFrameProcess();
    // Ends a frame: scrolls, overlays, the sound tick, and then the render thread's turn.
    void VSyncProcess();

    // Waits. They prepare no frames, so the screen keeps its last picture and FrameClock stands still.

    void WaitVSync(int frames = 1);
    void WaitVSyncOrPenTouch(int frames);
    void WaitPenTouch();
    // Until the pen is released or A is held.
    void WaitInput();

    // Up to four sub-screen animations that every frame end plays. They must outlive ResetAnimeBuff.
    void SetAnimeBuff(AnimationShellOBJObject* animation);
    void ResetAnimeBuff();

    // Frees every shared sheet, and clears both canvases and all backgrounds.
    void ClearAll();
    // Between two screens: switches the blending off, clears all and ends a frame.
    void ClearScene();

    // Views, of the current layer.

    void SetViewSize();
    void SetQViewSize();
    void SetRoomViewSize();
    void SetFullscreenViewSize();
    void SetiPhoneXViewSize();  // the full screen, as tall as it gets

    // Priorities and blending.

    void SetDefaultPriority();
    void SetSavePriority();
    void SetEventPriority();
    void SetGameSelectMode();
    void SetEventMode();
    void SetSaveAlphaBlend();
    void DisableAlphaBlend();

private:
    void PreVSync();

    FixedVector<AnimationShellOBJObject*, 4> animeBuffer_;
};

extern VideoObject video;

// Sets the priorities that are named, 0 being in front: SetPriorities(kMainScreen, {.bg0 = 1, .bg1 = 0}).
struct PlanePriorities {
    static constexpr int kUnchanged = -1;

    int bg0 = kUnchanged;  // and the main screen's sprites
    int bg1 = kUnchanged;  // text
    int bg2 = kUnchanged;
    int bg3 = kUnchanged;
};
void SetPriorities(Screen screen, PlanePriorities priorities);

// The edges of what the window shows of a screen, in logical coordinates of the current layer.
int GetTopScreen(Screen screen);
int GetUnderScreen(Screen screen);
int GetRightScreen(Screen screen);

// A place on the main screen whose y counts from one of those edges.
inline Point2D FromTopEdge(Point2D at) { return {at.x, GetTopScreen(kMainScreen) + at.y}; }
inline Point2D FromLowerEdge(Point2D at) { return {at.x, GetUnderScreen(kMainScreen) + at.y}; }

// The y on which dialogs are centred, whatever the current layer.
int GetDialogY();
