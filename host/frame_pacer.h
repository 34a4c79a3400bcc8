// Deals out sixty game frames a second, whatever the display's refresh rate.
#pragma once

#include <chrono>

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point start) : due_(start) {}

    // When the next frame is due.
    Clock::time_point Due() const { return due_; }

    // Takes the frames that are due, at most `limit`. What a long stall has cost is not made up for.
    int Take(Clock::time_point now, int limit);

private:
    Clock::time_point due_;
};
