#pragma once

#include <algorithm>
#include <limits>

#include "src/common.h"

// Cells in rows of five, counted along each row from the top-left: a bonus screen's buttons, a jigsaw's
// board and tray, a hotel room's furniture.
struct RowsOfFive {
    static constexpr int kColumns = 5;

    Point2D first;                               // where cell 0 lies
    Point2D pitch;                               // to the next cell along a row, and down a column
    int shortRowX = first.x;                     // where a last row of fewer than five begins
    int rows = std::numeric_limits<int>::max();  // cells past the last row carry it on to the right

    constexpr Point2D operator[](int cell) const {
        const int row = std::min(cell / kColumns, rows - 1);
        return first + Point2D{(cell - row * kColumns) * pitch.x, row * pitch.y};
    }
    // One of `count` cells, whose last row may be short.
    constexpr Point2D Place(int cell, int count) const {
        const Point2D at = (*this)[cell];
        if (cell / kColumns != count / kColumns) return at;
        return {at.x - first.x + shortRowX, at.y};
    }
    // The first of equally near cells among the first `count`.
    int Nearest(Point2D at, int count) const {
        int nearest = 0;
        for (int cell = 1; cell < count; ++cell) {
            if (Distance(at, (*this)[cell]) < Distance(at, (*this)[nearest])) nearest = cell;
        }
        return nearest;
    }
};
