/*
 * Moves due_ on by one frame length per frame taken, so time left over counts towards the next
 * call.
 */
#include "host/frame_pacer.h"

#include <algorithm>

namespace {

constexpr auto kFrameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
constexpr auto kLongestDelay = 6 * kFrameTime;

}  // namespace

int FramePacer::Take(Clock::time_point now, int limit) {
    // After a stall of a second, due_ starts again six frames before now.
    due_ = std::max(due_, now - kLongestDelay);
    int frames = 0;
    for (; frames < limit && due_ <= now; ++frames) due_ += kFrameTime;
    return frames;
}
