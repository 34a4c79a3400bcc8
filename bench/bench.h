// What the benchmarks share. Each prints one line: its figure, the reference, and the target.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "tests/harness/harness.h"

// The one engine of this process. A benchmark finds it idle and leaves it so.
Harness& Game();

// Does something `count` times and answers the seconds that one of them took.
template <typename Action>
double TimeEach(int count, Action&& action) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / count;
}

struct Comparison {
    using Sample = std::function<double()>;  // answers seconds

    Sample work;
    std::string_view referenceName;
    Sample reference;
    double target = 1;  // the most that the work may take, in references
};

// Takes a sample of each in every iteration, so that both meet the same load, and reports the medians of
// their times and of their ratios.
void Compare(benchmark::State& state, const Comparison& comparison, std::string_view remark = {});

// For a figure that is no time.
void Report(benchmark::State& state, const std::string& figure, std::string_view target, bool met);
