// How the story's windows open, wait for the player and close.
#pragma once

#include <algorithm>

#include "src/frame.h"
#include "src/graphics/animation_shell.h"

inline constexpr int kWindowAlphaStep = 2;
inline constexpr int kWindowFadeFrames = 15;

// In all three, `drawAt` draws a frame with the window at the alpha that it is given.

template <typename Draw>
void FadeWindowIn(Draw&& drawAt, int frames = kWindowFadeFrames) {
    for (int frame = 0; frame < frames; ++frame) RunFrame([&] { drawAt(1 + kWindowAlphaStep * frame); });
}

template <typename Draw>
void FadeWindowOut(Draw&& drawAt) {
    for (int alpha = kOpaque; alpha > 1; alpha -= kWindowAlphaStep) RunFrame([&] { drawAt(alpha); });
}

// Fades out, and leaves an event's scene bare for a moment.
template <typename Draw>
void CloseEventWindow(Draw&& drawAt) {
    constexpr int kFramesAfter = 2;
    FadeWindowOut(drawAt);
    RunFrame();
    video.WaitVSync(kFramesAfter);
}

// The mark in a window's corner that asks for a tap.
class WaitCursor {
public:
    // Fades in over what `drawWindow` draws, and runs frames until the player goes on.
    template <typename Draw>
    void Wait(Point2D at, Draw&& drawWindow, bool (*goesOn)() = TappedOrA) {
        // A script may have freed the shared sheets since the last wait.
        if (!picture_.Sheet()) picture_ = AnimationShellObject("cursor_wait.spr", at, "touch");

        int alpha = kFirstAlpha;
        RunFramesUntil(goesOn, [&] {
            drawWindow();
            picture_.PlayAt(at, alpha);
            alpha = std::min(alpha + 1, kOpaque);
        });
    }

private:
    static constexpr int kFirstAlpha = 2;

    AnimationShellObject picture_;
};
