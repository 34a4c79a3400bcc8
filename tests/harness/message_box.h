// Answers the game's message boxes.
#pragma once

#include "platform/display/layer.h"
#include "tests/harness/harness.h"
#include "tests/harness/stop_test.h"

// The left edge of each button.
enum class BoxButton { Yes = 404, No = 164, Ok = 284 };

// The middle of a button of the open box.
inline Point2D FindBoxButton(Harness& game, BoxButton button,
                             Harness::Caller caller = Harness::Caller::current()) {
    std::optional<Rect> area;
    for (const Rect& sprite : game.Sprites("/ani/common_buttons.png")) {
        if (sprite.x == static_cast<int>(button)) area = sprite;  // the last is on the topmost layer
    }
    if (!area) StopTest("The box has no such button.", caller);
    return area->Center();
}

// Waits for the box that says `text`, touches its button, and runs frames until the box has closed.
inline void AnswerBox(Harness& game, std::string_view text, BoxButton button,
                      Harness::Caller caller = Harness::Caller::current()) {
    constexpr int kClosingFrames = 19;
    game.WaitForText(text, Harness::kPatience, caller);
    game.Tap(FindBoxButton(game, button, caller));
    game.Frames(kClosingFrames);
}
