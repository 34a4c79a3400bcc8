// Carots, the points that a puzzle is worth.
#pragma once

#include <array>
#include <string_view>

// Gives every puzzle's values through SetQuestionCarot.
inline constexpr std::string_view kCarotScript = "/script/pcarot/pscript.gds";

// A puzzle's worth after no, one, and two or more wrong answers.
struct CarotValues {
    int After(int wrongAnswers) const;

    std::array<int, 3> values{};
};

// A number that runs toward another while the player watches: the further, the faster.
class CarotCount {
public:
    CarotCount(int from, int to);

    int Value() const { return value_; }
    bool Done() const { return value_ == to_; }

    // Starts the ticking, which lasts until the count is done.
    static void StartSound();
    // Between two frames. A short count waits a frame more after each step.
    void Step();
    void Finish();

private:
    enum class Pace { Slow, Steady, Fast };

    int value_ = 0;
    int to_ = 0;
    Pace pace_ = Pace::Slow;
};
