#pragma once

#include "src/widgets/button.h"

inline constexpr Point2D kOptionShift = {2, 2};

// A button of the bonus screens: always drawn, and shifted a little while it is held.
inline oButtonObject OptionButton(ButtonSetup setup) {
    setup.alwaysDraw = true;
    setup.pressedOffset = kOptionShift;
    return oButtonObject(setup);
}

// Buttons in rows of five.
struct ButtonGrid {
    static constexpr int kColumns = 5;
    static constexpr int kColumnWidth = 125;

    Point2D origin;
    int rowHeight = 0;
    int shortRowX = origin.x;  // where a last row of fewer than five begins

    constexpr Point2D Place(int index, int count) const {
        const int row = index / kColumns;
        const int x = row == count / kColumns ? shortRowX : origin.x;
        return {x + index % kColumns * kColumnWidth, origin.y + row * rowHeight};
    }
};
