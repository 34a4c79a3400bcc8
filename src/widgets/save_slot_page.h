#pragma once

#include <functional>
#include <optional>

#include "src/widgets/save_screen.h"

// The three save slots under a heading, as saving and loading both show them.
class SaveSlotPage {
public:
    // `drawMore`, if any, is the owner's share of each frame.
    SaveSlotPage(std::string_view heading, Point2D headingAt, std::function<void()> drawMore);

    // Once the view is set.
    void CenterHeading();

    // One frame of the slots, the heading and the owner's share.
    void Draw();

    // Looks at the touches, then runs a frame, until `take` accepts a touched slot or the player backs out.
    std::optional<int> Choose(const std::function<bool(int slot)>& take);

private:
    SaveScreenObject list_;
    AnimationShellObject heading_;
    std::function<void()> drawMore_;
};
