// How the windows of an event open, wait for the player and close.
#pragma once

#include <algorithm>

#include "src/frame.h"
#include "src/graphics/animation_shell.h"

inline constexpr int kWindowAlphaStep = 2;

// `drawAt` takes an alpha, which rises from 1.
template <typename Draw>
void FadeWindowIn(int frames, Draw&& drawAt) {
    for (int frame = 0; frame < frames; ++frame) RunFrame([&] { drawAt(1 + kWindowAlphaStep * frame); });
}

template <typename Draw>
void FadeWindowOut(Draw&& drawAt) {
    constexpr int kFramesAfter = 2;
    for (int alpha = kOpaque; alpha > 1; alpha -= kWindowAlphaStep) RunFrame([&] { drawAt(alpha); });
    RunFrame();
    video.WaitVSync(kFramesAfter);
}

// The mark in a window's corner that asks for a tap.
class WaitCursor {
public:
    // Fades in over what `drawWindow` draws, and runs frames until a tap or A.
    template <typename Draw>
    void Wait(Point2D at, Draw&& drawWindow) {
        // A script may have freed the shared sheets since the last wait.
        if (!picture_.Sheet()) picture_ = AnimationShellObject("cursor_wait.spr", at, "touch");

        int alpha = kFirstAlpha;
        RunFramesUntil(TappedOrA, [&] {
            drawWindow();
            picture_.PlayAt(at, alpha);
            alpha = std::min(alpha + 1, kOpaque);
        });
    }

private:
    static constexpr int kFirstAlpha = 2;

    AnimationShellObject picture_;
};
