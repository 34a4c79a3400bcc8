/*
 * Makes a hot spot whose picture jumps up in an arc, or shows above it for a number of frames. The
 * Start methods only set the mode; the motion itself advances in Draw, one step a call. Process
 * already calls Draw, so a second call in the same frame would run the motion at double speed.
 */
#include "src/widgets/swing_button.h"

#include "src/common.h"
#include "src/input/pen.h"
#include "src/state/system_data.h"

namespace {

// Event ids from 1 to this one hide the picture once the event has finished; the default id 0 does
// not.
constexpr int kLastHidingEvent = 478;

// The jump is half a sine wave.
constexpr float kSwingStep = 0.1f;
// At 0.1 a step the angle is 3.1 after 31 steps, and the 32nd passes this end.
constexpr float kSwingEnd = 3.14159f;
constexpr int kSwingHeight = 75;

// From the middle of the spot's top edge to the raised picture's corner.
constexpr Point2D kRaisedOffset = {-30, -30};

}  // namespace

void oSwingButtonObject::Setup(Rect area, std::string_view sheet, std::string_view animation, int eventId) {
    area_ = area;
    picture_ = AnimationShellObject(sheet, area.Center(), animation);
    eventId_ = eventId;
    mode_ = Motion::Hidden;
}

void oSwingButtonObject::Process() {
    press_.Follow(pen.Valid() && pen.InArea(area_) && pen.InAreaNow(area_));
    Draw();
}

void oSwingButtonObject::Draw() {
    // A motion runs its course even unseen, because the room waits for its end.
    const bool seen = !InRange(eventId_, 1, kLastHidingEvent) || !systemData->EventFinished(eventId_);
    switch (mode_) {
        // The step that ends the swing sets the angle to 0, so this same frame already draws the
        // picture at rest.
        case Motion::Swinging: StepSwing(); [[fallthrough]];
        case Motion::Shown:
            picture_.Position(area_.Center() - Point2D{0, ToInt(kSwingHeight * Sin(swingAngle_))});
            if (seen) picture_.PlayScale(1);
            break;
        case Motion::Raised:
            if (seen) picture_.PlayAt(Point2D{area_.Center().x, area_.y} + kRaisedOffset);
            if (--raisedFrames_ <= 0) mode_ = Motion::Lowered;
            break;
        case Motion::Hidden:
        case Motion::Lowered: break;
    }
}

void oSwingButtonObject::StepSwing() {
    swingAngle_ += kSwingStep;
    if (swingAngle_ < kSwingEnd) return;
    swingAngle_ = 0;
    mode_ = Motion::Shown;
}

bool oSwingButtonObject::Clicked() {
    if (!press_.pressed || !pen.Released()) return false;
    press_.pressed = false;
    return true;
}

void oSwingButtonObject::StartSwing() {
    picture_.Reset();
    swingAngle_ = 0;
    mode_ = Motion::Swinging;
}

void oSwingButtonObject::StartUpper(int frames) {
    picture_.Reset();
    raisedFrames_ = frames;
    mode_ = Motion::Raised;
}
