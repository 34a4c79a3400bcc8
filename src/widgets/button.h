#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "src/graphics/animation_shell.h"
#include "src/graphics/animation_shell_obj.h"
#include "src/widgets/lingering_press.h"

// Everything about a button with a picture, in one expression.
struct ButtonSetup {
    Point2D at;
    std::string_view sheet;
    std::variant<int, std::string_view> animation = 1;
    std::string_view pressed;  // the animation while held; empty for the same one
    bool alwaysDraw = false;
    Point2D pressedOffset;
    int clickSound = 0;
    bool backKey = false;
    Screen screen = kMainScreen;  // of the picture
};

// The common touch button. Process it in every frame, and ask Clicked afterwards.
//
// A plain button draws itself only while it is held: the screen's background carries its normal look.
class oButtonObject {
public:
    explicit oButtonObject(Screen screen = kMainScreen);
    explicit oButtonObject(const ButtonSetup& setup);
    // A touch area without a picture.
    explicit oButtonObject(Rect area, int soundId = 0);

    // Takes its size from the picture. An empty animation name stands for animation 1.
    void Setup(Point2D at, std::string_view sheet, std::string_view animation = {}, bool shadow = false);
    void SetupNoGfx(Rect area);
    void SetAlwaysDraw(bool on, Point2D pressedOffset = {});
    // The animation while held. The current one is the one to return to.
    void SetPressedAni(std::string_view animation);

    void SetPosition(Point2D at);
    void CenterX(int center);
    Rect Area() const { return area_; }
    AnimationShellBaseObject& Picture();

    // Follows the pen and draws. True in the frame in which a touch begins on the button.
    bool Process();
    // Only draws unless `run` is set.
    void Process(bool run);
    void Draw();

    // True in the frame in which the pen is lifted on the button, or just after sliding off it.
    bool Clicked(bool playSound = true);
    // The touch began on the button and is on it now.
    bool Pressing() const;
    // As Process last found it; lingers for a frame.
    bool Pressed() const { return press_.pressed; }
    // Forgets the touch in progress, so that its release is no click.
    void ResetCheck();

    int clickSound = 0;    // 0 for none
    bool backKey = false;  // the Back key clicks it too
    bool visible = true;
    bool disabled = false;  // ignores the pen, but is still drawn
    bool blink = false;
    bool toggle = false;  // each click flips toggleOn, and the picture shows while that is set
    bool toggleOn = false;

private:
    void FitToPicture(Point2D at);
    void DrawHeld();
    void DrawAtRest();

    std::variant<AnimationShellObject, AnimationShellOBJObject> picture_;
    std::optional<AnimationShellObject> shadow_;
    Rect area_;
    Point2D pressedOffset_;
    int normalAnimation_ = 0;
    int pressedAnimation_ = 0;
    bool ready_ = false;  // has a picture
    bool alwaysDraw_ = false;
    LingeringPress press_;
    std::optional<int> lastPressFrame_;
};

// How strongly everything that blinks is drawn just now; none at the faintest.
std::optional<int> BlinkAlpha();
// The same for something that blinks at a pace of its own.
std::optional<int> BlinkAlpha(float radians);

// The index of the first of several buttons that was clicked.
template <typename Buttons>
std::optional<int> FirstClicked(Buttons& buttons) {
    int index = 0;
    for (oButtonObject& button : buttons) {
        if (button.Clicked()) return index;
        ++index;
    }
    return std::nullopt;
}
