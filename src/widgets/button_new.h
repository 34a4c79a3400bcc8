#pragma once

#include <optional>
#include <string_view>

#include "src/graphics/animation_shell.h"

// A button with an "off" and an "on" picture that reports its click six frames late, so that the picture
// and the sound play out first.
class oButtonNewObject {
public:
    // Stands at the sheet's place of that name if it has one, else at `at`. The sheet may be empty.
    oButtonNewObject(Point2D at, std::string_view sheet, int clickSound, std::string_view place = "pos");

    void SetPosition(Point2D at);
    void SetPosition(std::string_view place);

    // Follows the pen when `run` is set, and draws.
    void Process(bool run);
    void Draw();

    bool Clicked();
    bool Pressing() const { return state_ == State::Pressing; }

    bool backKey = false;

private:
    enum class State { Off, Pressing, Clicked };

    State state_ = State::Off;
};
