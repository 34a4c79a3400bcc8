#pragma once

#include "src/text/format.h"
#include "src/widgets/button.h"

// The names of a button's two animations, at rest and while held, by one of the rules the sheets follow.
struct ButtonNames {
    // "name_off", and "name_on".
    static ButtonNames OffOn(std::string_view name) {
        return {Format("%s_off", name), Format("%s_on", name)};
    }
    // "name0", and "name1".
    static ButtonNames ZeroOne(std::string_view name) { return {Format("%s0", name), Format("%s1", name)}; }
    // The number, and the next.
    static ButtonNames Numbered(int number) { return {Format("%d", number), Format("%d", number + 1)}; }

    Path atRest;
    Path held;
};

// A button, always drawn, with the two animations that `names` gives.
inline oButtonObject NamedButton(const ButtonNames& names, ButtonSetup setup) {
    setup.animation = names.atRest.view();
    setup.pressed = names.held;
    setup.alwaysDraw = true;
    return oButtonObject(setup);
}
