/*
 * Looks up what a puzzle is worth after wrong answers, and runs a shown number toward its new
 * value.
 */
#include "src/puzzle/carots.h"

#include "src/core.h"

namespace {

constexpr int kSoundCounting = 19;
constexpr int kLongestSlowCount = 14;
constexpr int kLongestSteadyCount = 24;

}  // namespace

int CarotValues::After(int wrongAnswers) const {
    // With three values, 5 wrong answers give index 2, the last.
    return values[Clamp(wrongAnswers, 0, static_cast<int>(values.size()) - 1)];
}

CarotCount::CarotCount(int from, int to) : value_(from), to_(to) {
    // Widened so that the difference cannot overflow. A count upward is negative here and stays
    // Slow.
    const int64_t drop = int64_t{from} - to;
    if (drop > kLongestSlowCount) pace_ = drop > kLongestSteadyCount ? Pace::Fast : Pace::Steady;
}

void CarotCount::StartSound() { sound.StartLoopSound(kSoundCounting); }

void CarotCount::Step() {
    if (Done()) return;
    value_ += value_ < to_ ? 1 : -1;
    // Only drops are Fast, so the second step also goes down: 100, 98, 96.
    if (pace_ == Pace::Fast && !Done()) --value_;
    if (Done()) Finish();
    if (pace_ == Pace::Slow) video.WaitVSync();
}

void CarotCount::Finish() {
    value_ = to_;
    sound.StopLoopSound();
}
