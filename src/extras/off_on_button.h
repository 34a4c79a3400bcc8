#pragma once

#include "src/text/format.h"
#include "src/widgets/button.h"

// A button, always drawn, whose animations are `name` followed by "_off" and, while held, by "_on".
inline oButtonObject OffOnButton(std::string_view name, ButtonSetup setup) {
    const Path off = Format("%s_off", name);
    const Path on = Format("%s_on", name);
    setup.animation = off.view();
    setup.pressed = on;
    setup.alwaysDraw = true;
    return oButtonObject(setup);
}
