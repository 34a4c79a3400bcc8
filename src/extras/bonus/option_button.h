#pragma once

#include "src/widgets/button.h"

inline constexpr Point2D kOptionShift = {2, 2};

// A button of the bonus screens: always drawn, and shifted a little while it is held.
inline oButtonObject OptionButton(ButtonSetup setup) {
    setup.alwaysDraw = true;
    setup.pressedOffset = kOptionShift;
    return oButtonObject(setup);
}
