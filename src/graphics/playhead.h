#pragma once

#include <cstdint>

#include "src/graphics/sheet.h"

// A place in one of a sheet's animations, timed by FrameClock.
class Playhead {
public:
    int Animation() const { return animation_; }
    int Frame() const { return frame_; }

    // Null when the animation has no frames.
    const SpriteSheet::Cell* Cell(const SpriteSheet& sheet) const;

    // Starts an animation. The current one, 0, and a number that the sheet lacks change nothing.
    void Select(const SpriteSheet& sheet, int animation);
    void Restart(const SpriteSheet& sheet);

    // After drawing: moves on by at most one frame.
    void Step(const SpriteSheet& sheet);

private:
    int animation_ = 0;
    int frame_ = 0;
    uint32_t frameStart_ = 0;
    uint32_t frameDuration_ = 0;
};
