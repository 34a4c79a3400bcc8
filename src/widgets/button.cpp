/*
 * Runs a touch button: Process follows the pen and draws, and Clicked turns a later release into a
 * click. They share lastPressFrame_, the frame in which the button was last held, so a pen click
 * needs Process to have run while the pen was down. Setting up a picture loads the sheet and
 * selects the animation first, because the touch area takes its size from the current picture.
 * Until then ready_ keeps Draw from drawing anything.
 */
#include "src/widgets/button.h"

#include "src/common.h"
#include "src/frame.h"
#include "src/sound/sound.h"
#include "src/state/system_data.h"

namespace {

constexpr Point2D kShadowOffset = {2, 2};

// How many frames after the pen was last on a button its release still clicks it.
constexpr uint32_t kClickGrace = 4;

constexpr int kBlinkMiddle = 16;
constexpr int kBlinkSwing = 15;

}  // namespace

std::optional<int> BlinkAlpha() { return BlinkAlpha(systemData->moveModeAngle); }

std::optional<int> BlinkAlpha(float radians) {
    const int swing = ToInt(kBlinkSwing * Sin(radians));
    // The lowest swing would give alpha 1; answering none skips the drawing instead, so the values
    // returned run from 2 to 31.
    if (swing == -kBlinkSwing) return std::nullopt;
    return kBlinkMiddle + swing;
}

oButtonObject::oButtonObject(Screen screen) {
    if (screen != kMainScreen) picture_.emplace<AnimationShellOBJObject>();
}

// The screen comes first because it decides which type of picture the sheet is loaded into.
// SetPressedAni must follow the selection, since it notes the current animation as the one to
// return to.
oButtonObject::oButtonObject(const ButtonSetup& setup) : oButtonObject(setup.screen) {
    clickSound = setup.clickSound;
    backKey = setup.backKey;
    Picture().Load(setup.sheet);
    std::visit([&](auto animation) { Picture().Select(animation); }, setup.animation);
    FitToPicture(setup.at);
    if (!setup.pressed.empty()) SetPressedAni(setup.pressed);
    SetAlwaysDraw(setup.alwaysDraw, setup.pressedOffset);
}

oButtonObject::oButtonObject(Rect area, int soundId) : clickSound(soundId), area_(area) {}

void oButtonObject::Setup(Point2D at, std::string_view sheet, std::string_view animation, bool shadow) {
    Picture().Load(sheet);
    if (animation.empty()) {
        Picture().Select(1);
    } else {
        Picture().Select(animation);
    }
    FitToPicture(at);
    if (shadow) shadow_.emplace(sheet, at + kShadowOffset, "shadow");
}

void oButtonObject::FitToPicture(Point2D at) {
    SetupNoGfx({at.x, at.y, Picture().CurrentWidth(), Picture().CurrentHeight()});
    Picture().Position(at);
    ready_ = true;
}

void oButtonObject::SetupNoGfx(Rect area) {
    area_ = area;
    press_.pressed = false;
}

void oButtonObject::SetAlwaysDraw(bool on, Point2D pressedOffset) {
    alwaysDraw_ = on;
    pressedOffset_ = pressedOffset;
}

void oButtonObject::SetPressedAni(std::string_view animation) {
    normalAnimation_ = Picture().Animation();
    pressedAnimation_ = Picture().Find(animation);
}

void oButtonObject::SetPosition(Point2D at) {
    area_ = {at.x, at.y, area_.w, area_.h};
    Picture().Position(at);
}

void oButtonObject::CenterX(int center) {
    // With a center of 320 and a picture 100 wide, x becomes 270. Without a picture there is no
    // width to go by, and the button stays put.
    if (ready_) SetPosition({center - Picture().CurrentWidth() / 2, area_.y});
}

AnimationShellBaseObject& oButtonObject::Picture() {
    // The return type is spelled out because both kinds of picture must come back as a reference
    // to their common base.
    return std::visit([](auto& picture) -> AnimationShellBaseObject& { return picture; }, picture_);
}

bool oButtonObject::Process() {
    if (!visible) return false;
    if (disabled) {
        if (alwaysDraw_) Draw();
        return false;
    }

    const bool held = pen.Valid() && Pressing();
    press_.Follow(held);
    if (held) {
        lastPressFrame_ = FrameClock;
        DrawHeld();
    } else {
        DrawAtRest();
    }
    return pen.Pressed() && press_.pressed;
}

void oButtonObject::Process(bool run) {
    if (run) {
        Process();
    } else {
        Draw();
    }
}

// Moves the picture and changes its animation for a single draw, then puts both back, so that
// other draws find the normal look. Without a pressed animation normalAnimation_ was never noted,
// and so it is not selected.
void oButtonObject::DrawHeld() {
    AnimationShellBaseObject& picture = Picture();
    picture.Position(area_.Origin() + pressedOffset_);
    picture.Select(pressedAnimation_);
    Draw();
    picture.Position(area_.Origin());
    if (pressedAnimation_ != 0) picture.Select(normalAnimation_);
}

void oButtonObject::DrawAtRest() {
    if (alwaysDraw_) {
        Draw();
        if (shadow_) shadow_->Play();
    }
    if (toggle) Draw();
}

void oButtonObject::Draw() {
    if (!visible || !ready_) return;
    // A toggle takes precedence over blinking: it is drawn steadily while on and not at all while
    // off.
    if (toggle) {
        if (toggleOn) Picture().Play();
    } else if (blink) {
        if (const auto alpha = BlinkAlpha()) Picture().Play(*alpha);
    } else {
        Picture().Play();
    }
}

bool oButtonObject::Clicked(bool playSound) {
    const bool byKey = backKey && input.PressB();
    // A hold in frame 100 still clicks on a release in frame 104, but not in 105. The unsigned
    // difference turns a clock that is behind the stored frame into a huge number, which is no
    // click.
    const bool justHeld =
        lastPressFrame_ && static_cast<uint32_t>(FrameClock - *lastPressFrame_) <= kClickGrace;
    if (!byKey && !(justHeld && pen.Released())) return false;

    if (byKey) input.Update();  // so that no other button sees the same press
    press_.pressed = false;
    if (toggle) toggleOn = !toggleOn;
    if (playSound && clickSound != 0) sound.PlaySound(clickSound);
    return true;
}

bool oButtonObject::Pressing() const { return pen.InArea(area_) && pen.InAreaNow(area_); }

void oButtonObject::ResetCheck() {
    press_.pressed = false;
    // Clearing `pressed` alone would not do, as Clicked judges the release by this frame number.
    lastPressFrame_.reset();
}
