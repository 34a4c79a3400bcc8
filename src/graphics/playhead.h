#pragma once

#include <cstdint>
#include <string_view>

#include "src/graphics/sheet.h"

// A place in one of a sheet's animations, timed by FrameClock.
class Playhead {
public:
    Playhead() = default;
    // At the start of an animation whose first frame is already due to end.
    explicit Playhead(int animation) : animation_(animation) {}

    int Animation() const { return animation_; }
    int Frame() const { return frame_; }

    // Null when the animation has no frames.
    const SpriteSheet::Cell* Cell(const SpriteSheet& sheet) const;

    // Of that cell; 0, 0 without one, and in animation 0.
    Point2D CellSize(const SpriteSheet* sheet) const;

    // Starts an animation. The current one, 0, and a number that the sheet lacks change nothing.
    void Select(const SpriteSheet& sheet, int animation);
    // Answers the animation's number, or 0.
    int Select(const SpriteSheet& sheet, std::string_view animation);
    void Restart(const SpriteSheet& sheet);

    // After drawing: moves on by at most one frame.
    void Step(const SpriteSheet& sheet);

    // Hands the current cell, if there is one, to a function that takes a MainCell or a SubCell, and steps.
    template <typename Draw>
    void Play(const SpriteSheet* sheet, Draw&& drawCell) {
        const auto frames = sheet ? sheet->Frames(animation_) : std::span<const SpriteSheet::Frame>();
        if (frame_ < 0 || frame_ >= std::ssize(frames)) return;
        drawCell({*sheet, sheet->cells[frames[frame_].cell]});
        if (FrameClockNow() - frameStart_ > frameDuration_) StartFrame(*sheet, frames[frame_].next);
    }

private:
    static uint32_t FrameClockNow();
    void StartFrame(const SpriteSheet& sheet, int frame);

    int animation_ = 0;
    int frame_ = 0;
    uint32_t frameStart_ = 0;
    uint32_t frameDuration_ = 0;
};
