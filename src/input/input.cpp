/*
 * Turns the pad's state into held keys, fresh presses and auto-repeat by comparing each Update
 * with the one before.
 */
#include "src/input/input.h"

#include "platform/bridges/ui.h"
#include "src/graphics/video.h"
#include "src/system.h"

namespace {

// In frames.
constexpr int kRepeatDelay = 12;
constexpr int kRepeatInterval = 2;

}  // namespace

InputObject input;

void InputObject::Init() {
    repeatCounter_ = 0;
    backToastPending_ = false;
}

void InputObject::Update() {
    previous_ = current_;
    current_ = PAD_Read();

    repeat_ = current_;
    // A change fires at once. Unchanged keys fire on the 12th frame, which sets the counter back
    // to 10, and then on every second frame.
    if (current_ != previous_) {
        repeatCounter_ = 0;
    } else if (++repeatCounter_ >= kRepeatDelay) {
        repeatCounter_ -= kRepeatInterval;
    } else {
        repeat_ = 0;
    }

    // The toast waits one Update, which gives PressB or PressingButton the chance to cancel it.
    if (backToastPending_) UI_ShowToast(ReadText("/stext/sys_217.txt"));
    backToastPending_ = WentDown(KEY_B);
}

bool InputObject::PressingButton() {
    if (A() || X()) return true;
    backToastPending_ = false;
    return current_ & (KEY_B | KEY_Y);
}

bool InputObject::PressA() const { return WentDown(KEY_A); }

bool InputObject::PressB() {
    backToastPending_ = false;
    return WentDown(KEY_B);
}

bool InputObject::Accept() {
    if (!A()) return false;
    while (A()) {
        video.VSyncProcess();
        // Only current_ is refreshed here; previous_ and repeat_ wait for the next Update.
        current_ = PAD_Read();
    }
    return true;
}
