/*
 * Builds the shared buttons from one sheet, each with its own pair of animations for rest and
 * press. The public functions fill in what differs and pass it to CommonButton, which sets what
 * they have in common.
 */
#include "src/widgets/standard_buttons.h"

#include "src/graphics/video.h"

namespace {

constexpr int kBackButtonX = 529;
constexpr int kBackButtonRise = 60;

// `setup` is a copy, and the sheet and alwaysDraw are written over whatever the caller put there.
oButtonObject CommonButton(ButtonSetup setup) {
    setup.sheet = "common_buttons.spr";
    setup.alwaysDraw = true;
    return oButtonObject(setup);
}

}  // namespace

oButtonObject YesButton(Point2D at, int clickSound) {
    return CommonButton(
        {.at = at, .animation = "common_buttons_0", .pressed = "common_buttons_1", .clickSound = clickSound});
}

oButtonObject NoButton(Point2D at) {
    return CommonButton({.at = at,
                         .animation = "common_buttons_2",
                         .pressed = "common_buttons_3",
                         .clickSound = kSoundCancel,
                         .backKey = true});
}

oButtonObject OkButton(Point2D at, int clickSound, Point2D pressedOffset) {
    return CommonButton({.at = at,
                         .animation = "common_buttons_4",
                         .pressed = "common_buttons_5",
                         .pressedOffset = pressedOffset,
                         .clickSound = clickSound});
}

oButtonObject BackButton(Point2D at, Point2D pressedOffset) {
    return CommonButton({.at = at,
                         .animation = "common_buttons_6",
                         .pressed = "common_buttons_7",
                         .pressedOffset = pressedOffset,
                         .clickSound = kSoundCancel,
                         .backKey = true});
}

// Works from the lower edge at the time of the call, so a button placed earlier has to be moved
// when that edge changes. An edge at 700 gives y 640.
Point2D BackButtonPlace() { return {kBackButtonX, GetUnderScreen(kMainScreen) - kBackButtonRise}; }
