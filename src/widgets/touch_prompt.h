#pragma once

#include "src/graphics/animation_shell.h"

// The pulsing "touch" in the middle of the main screen, which appears after a short delay.
class TouchPrompt {
public:
    enum class Style {
        Blink,  // gone for half of each period
        Glow,   // dims, but stays
    };

    explicit TouchPrompt(Style style);

    // In every frame of the wait.
    void Play();

    // For a new wait.
    void Restart();

private:
    AnimationShellObject picture_;
    Style style_;
    int frames_ = 0;
    float angle_ = 0;
};
