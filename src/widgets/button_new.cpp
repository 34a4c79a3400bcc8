/*
 * Runs a button through three states: a touch inside leads from Off to Pressing, and lifting the
 * pen inside leads on to Clicked, where a frame count holds the answer back. Process moves the
 * states only when `run` is set, but draws either way. Clicked takes the click and returns the
 * button to Off, so it answers true once for each click.
 */
#include "src/widgets/button_new.h"

#include "src/input/input.h"
#include "src/input/pen.h"
#include "src/sound/sound.h"

namespace {

constexpr int kClickDelay = 6;

}  // namespace

oButtonNewObject::oButtonNewObject(Point2D at, std::string_view sheet, int clickSound, std::string_view place)
    : clickSound_(clickSound) {
    if (!sheet.empty()) picture_.emplace(sheet, at, 0);
    SetPosition(at);
    SetPosition(place);
    SetState(State::Off);
}

void oButtonNewObject::SetPosition(Point2D at) {
    area_ = {at.x, at.y, area_.w, area_.h};
    if (picture_) picture_->Position(at);
}

void oButtonNewObject::SetPosition(std::string_view place) {
    if (const auto at = picture_ ? picture_->GetVarXY(place) : std::nullopt) SetPosition(*at);
}

void oButtonNewObject::Process(bool run) {
    if (run) Step();
    Draw();
}

void oButtonNewObject::Draw() {
    if (picture_) picture_->Play();
}

bool oButtonNewObject::Clicked() {
    if (state_ != State::Clicked || clickedFrames_ < kClickDelay) return false;
    SetState(State::Off);
    return true;
}

void oButtonNewObject::SetState(State state) {
    state_ = state;
    clickedFrames_ = 0;
    Show(state == State::Pressing ? "on" : "off");
    // Show has just selected "off", so the touch area takes that picture's size and does not
    // change with the "on" picture.
    if (state == State::Off && picture_) {
        area_.w = picture_->CurrentWidth();
        area_.h = picture_->CurrentHeight();
    }
}

void oButtonNewObject::Step() {
    // The count is 0 at the lift. The sixth Step after it makes 6, when Clicked answers; the
    // seventh drops a click that nobody took. Touches in between are ignored.
    if (state_ == State::Clicked && ++clickedFrames_ > kClickDelay) SetState(State::Off);
    if (state_ != State::Clicked && pen.Pressed() && PenInside()) SetState(State::Pressing);
    if (state_ == State::Pressing) FollowPen();
    // The Back key counts only while the pen is up, so it cannot break into a touch.
    if (backKey && !pen.Valid() && input.PressB()) SetState(State::Clicked);
}

void oButtonNewObject::FollowPen() {
    if (pen.Valid()) {
        // Kept for the frame of the lift, when the pen is no longer valid and this last place
        // decides between a click and Off.
        insideAtLastMove_ = PenInside();
        Show(insideAtLastMove_ ? "on" : "off");
    } else if (insideAtLastMove_) {
        SetState(State::Clicked);
        sound.PlaySound(clickSound_);
    } else {
        SetState(State::Off);
    }
}

void oButtonNewObject::Show(std::string_view animation) {
    if (picture_) picture_->Select(animation);
}

bool oButtonNewObject::PenInside() const { return picture_ ? picture_->Touching() : pen.InAreaNow(area_); }
