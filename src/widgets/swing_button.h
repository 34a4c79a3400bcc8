#pragma once

#include <string_view>

#include "src/graphics/animation_shell.h"
#include "src/widgets/lingering_press.h"

// A hot spot of a room, unseen until its picture jumps up.
class oSwingButtonObject {
public:
    // The picture is never drawn once the event has finished.
    void Setup(Rect area, std::string_view sheet, std::string_view animation, int eventId = 0);

    void Process();
    void Draw();
    bool Clicked();

    // A jump, after which the picture stays.
    void StartSwing();
    // Shows the picture above the spot for a while.
    void StartUpper(int frames);
    // True during either.
    bool Moving() const { return mode_ == Motion::Swinging || mode_ == Motion::Raised; }
    void Hide() { mode_ = Motion::Hidden; }

    AnimationShellObject& Picture() { return picture_; }
    int EventId() const { return eventId_; }

private:
    enum class Motion { Hidden, Swinging, Shown, Raised, Lowered };

    void StepSwing();

    Rect area_;
    LingeringPress press_;
    AnimationShellObject picture_;
    int eventId_ = 0;
    Motion mode_ = Motion::Hidden;
    float swingAngle_ = 0;  // radians
    int raisedFrames_ = 0;
};
