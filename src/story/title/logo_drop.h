#pragma once

#include "src/graphics/animation_shell.h"

// The title's logo, which fades in as it settles, and the prompt that pulses afterwards.
class LogoDrop {
public:
    LogoDrop();

    // Draws the next frame.
    void Play();
    // Draws the logo as it stands, without the prompt.
    void DrawLogo();

    // For a touch: true once the prompt shows; before that, the drop jumps to its end.
    bool Accept();

private:
    AnimationShellObject logo_;
    AnimationShellObject prompt_;
    int frames_ = 0;  // played so far
};
