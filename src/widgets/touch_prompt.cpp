/*
 * Pulses a centred picture along a sine wave after a short delay, with one step per Play call.
 */
#include "src/widgets/touch_prompt.h"

#include <algorithm>

#include "src/common.h"

namespace {

constexpr int kDelayFrames = 15;
constexpr float kRadiansPerFrame = 0.05f;
constexpr int kSwing = 15;
constexpr int kFaintest = 2;
constexpr int kBrightest = 20;

}  // namespace

TouchPrompt::TouchPrompt(Style style) : picture_("qend_touch.spr", {}, "touch"), style_(style) {
    picture_.CenterX();
    picture_.CenterY();
}

void TouchPrompt::Play() {
    const int middle = style_ == Style::Glow ? kBrightest : 0;
    const int alpha = std::min(middle + ToInt(std::floor(kSwing * Sin(angle_))), kBrightest);
    // The angle runs on during the delay, so the first picture comes at 0.75 radians, where Blink
    // has an alpha of 10.
    angle_ += kRadiansPerFrame;

    if (frames_ < kDelayFrames) {
        ++frames_;
    } else if (alpha >= kFaintest) {
        picture_.Play(alpha);
    }
}

void TouchPrompt::Restart() {
    frames_ = 0;
    angle_ = 0;
}
