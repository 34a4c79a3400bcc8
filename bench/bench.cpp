/*
 * Runs the registered benchmarks against a single engine and prints one line for each. main builds
 * the harness, publishes it through Game(), and hands over to the library with a reporter that
 * prints only names and labels. Compare collects paired samples, reduces them to medians, and
 * passes its verdict to Report, which stores it as the label.
 */
#include "bench/bench.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <vector>

namespace {

constexpr int kNameWidth = 22;

// Points to a local of main, so Game() may be called only while the benchmarks run.
Harness* game = nullptr;

// Takes a copy, because nth_element reorders it. It needs at least one value; of four it answers
// the third smallest.
double Median(std::vector<double> values) {
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

std::string Duration(double seconds) {
    const bool brief = seconds < 1e-3;
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << seconds * (brief ? 1e6 : 1e3) << (brief ? " us" : " ms");
    return text.str();
}

class LineReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            GetOutputStream() << std::left << std::setw(kNameWidth) << run.run_name.function_name
                              << run.report_label << std::endl;
        }
    }
};

}  // namespace

Harness& Game() { return *game; }

// The median of the ratios is not the ratio of the medians: work of 3, 2, 8 against 1, 2, 4 gives
// 2, not 3 / 2.
void Compare(benchmark::State& state, const Comparison& comparison, std::string_view remark) {
    std::vector<double> work;
    std::vector<double> reference;
    std::vector<double> ratios;
    while (state.KeepRunning()) {
        reference.push_back(comparison.reference());
        work.push_back(comparison.work());
        ratios.push_back(work.back() / reference.back());
    }
    const double ratio = Median(ratios);
    state.counters["ratio"] = ratio;

    std::ostringstream figure;
    std::ostringstream target;
    figure << std::fixed << std::setprecision(2) << ratio << "x: " << Duration(Median(work)) << " against "
           << Duration(Median(reference)) << " for " << comparison.referenceName << remark;
    target << "at most " << comparison.target << 'x';
    // The verdict uses the unrounded ratio: 1.504 against 1.5 prints as 1.50x and is missed.
    Report(state, figure.str(), target.str(), ratio <= comparison.target);
}

void Report(benchmark::State& state, const std::string& figure, std::string_view target, bool met) {
    state.SetLabel((met ? "met     " : "MISSED  ") + figure + " (target: " + std::string(target) + ')');
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    // A figure of a screen that did not behave would mean nothing.
    GTEST_FLAG_SET(throw_on_failure, true);
    Harness harness;
    game = &harness;
    LineReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
