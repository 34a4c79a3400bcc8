// The game frame, of which every screen's loop is made. Drawing is immediate: whatever is to stay visible
// is drawn again in each frame.
#pragma once

#include "src/graphics/video.h"
#include "src/input/input.h"
#include "src/input/pen.h"
#include "src/system.h"

// Prepares a frame, draws, and ends it. The keys and the pen then hold what happened in that frame.
template <typename Draw>
void RunFrame(Draw&& drawFrame) {
    systemDS.PreFrameProcess();
    drawFrame();
    video.VSyncProcess();
}

inline void RunFrame() {
    RunFrame([] {});
}

template <typename Draw>
void RunFrames(int count, Draw&& drawFrame) {
    for (int frame = 0; frame < count; ++frame) RunFrame(drawFrame);
}

inline void RunFrames(int count) {
    RunFrames(count, [] {});
}

// Runs at least one frame, and asks after each.
template <typename Done, typename Draw>
void RunFramesUntil(Done&& done, Draw&& drawFrame) {
    do {
        RunFrame(drawFrame);
    } while (!done());
}

// The usual ways for the player to say "go on".
inline bool Tapped() { return pen.Released(); }
inline bool TappedOrA() { return pen.Released() || input.PressA(); }
inline bool TappedOrAOrBack() { return TappedOrA() || input.PressB(); }
