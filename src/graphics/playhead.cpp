/*
 * Follows the frames of one animation by FrameClock. Select and Restart lead to StartFrame, which
 * notes the time and the frame's duration; Step compares the two and follows the frame's link to
 * the next. The sheet is not remembered, so callers must keep passing the one that the animation
 * number belongs to.
 */
#include "src/graphics/playhead.h"

#include "platform/fixed_text.h"
#include "platform/os.h"
#include "src/common.h"
#include "src/graphics/video.h"

const SpriteSheet::Cell* Playhead::Cell(const SpriteSheet& sheet) const {
    const auto frames = sheet.Frames(animation_);
    // Only the frame needs a check, since Parse refuses a sheet with a cell number out of range.
    return IsIndex(frame_, frames) ? &sheet.cells[frames[frame_].cell] : nullptr;
}

Point2D Playhead::CellSize(const SpriteSheet* sheet) const {
    const SpriteSheet::Cell* cell = sheet && animation_ != 0 ? Cell(*sheet) : nullptr;
    return cell ? Point2D{cell->source.w, cell->source.h} : Point2D{};
}

void Playhead::Select(const SpriteSheet& sheet, int animation) {
    // Returning early for the current animation lets a caller select it in every frame without
    // restarting it.
    if (animation == 0 || animation == animation_ || !IsIndex(animation, sheet.animations)) return;
    animation_ = animation;
    Restart(sheet);
}

int Playhead::Select(const SpriteSheet& sheet, std::string_view animation) {
    const int number = sheet.names.Find(animation);
    if (number == 0 && !animation.empty()) {
        OS_Printf(" Can't find the animation : %s in %s ", Path(animation).c_str(), sheet.name.c_str());
    }
    Select(sheet, number);
    return number;
}

void Playhead::Restart(const SpriteSheet& sheet) { StartFrame(sheet, 0); }

void Playhead::Step(const SpriteSheet& sheet) {
    const auto frames = sheet.Frames(animation_);
    // Unsigned subtraction stays right when the clock wraps: from 0xFFFFFFFE to 3 is 5 ticks.
    const uint32_t elapsed = static_cast<uint32_t>(FrameClock) - frameStart_;
    // A duration of 4 ends at 5 elapsed ticks. The next frame is timed from now, so a late step is
    // not caught up.
    if (elapsed > frameDuration_ && IsIndex(frame_, frames)) StartFrame(sheet, frames[frame_].next);
}

uint32_t Playhead::FrameClockNow() { return static_cast<uint32_t>(FrameClock); }

void Playhead::StartFrame(const SpriteSheet& sheet, int frame) {
    const auto frames = sheet.Frames(animation_);
    frame_ = frame;
    frameStart_ = static_cast<uint32_t>(FrameClock);
    frameDuration_ = IsIndex(frame, frames) ? frames[frame].duration : 0;
}
