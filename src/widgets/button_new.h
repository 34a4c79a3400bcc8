#pragma once

#include <optional>
#include <string_view>

#include "src/graphics/animation_shell.h"
#include "src/sound/sound_ids.h"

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

    void SetState(State state);
    void Step();
    void FollowPen();
    void Show(std::string_view animation);
    bool PenInside() const;

    std::optional<AnimationShellObject> picture_;
    Rect area_;
    int clickSound_ = kNoSound;
    State state_ = State::Off;
    int clickedFrames_ = 0;
    bool insideAtLastMove_ = false;
};
