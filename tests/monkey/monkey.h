// A player who understands nothing but has good aim: it taps, drags and scribbles where there are buttons,
// sprites and text, presses keys, and types whatever comes to mind. One seed gives one game.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "host/text_editor.h"
#include "platform/input.h"

class Monkey {
public:
    Monkey(uint32_t seed, TextEditor& editor) : random_(seed), editor_(editor) {}

    // Between two frames: the input for the next one.
    HostInput Next();

private:
    int Below(int limit) { return static_cast<int>(random_() % static_cast<uint32_t>(limit)); }
    bool OneIn(int odds) { return Below(odds) == 0; }

    void PlanGesture();
    void PlanStroke(int legs);
    void PlanKeys();
    void Hold(Point2D pixel, int frames);
    void Type();

    // In window pixels.
    Point2D Aim();
    Point2D PointIn(const std::vector<Rect>& areas);

    std::minstd_rand random_;
    TextEditor& editor_;
    std::deque<HostInput> planned_;
    Point2D lastAim_;
};
