#pragma once

#include <array>
#include <cstdint>

#include "platform/geometry.h"

// Where a stroke has passed over the main screen, in cells of 2.5 logical pixels from (64, 28) on.
class CoverageGrid {
public:
    static constexpr int kColumns = 256;
    static constexpr int kRows = 192;

    static constexpr bool Contains(Point2D cell) {
        return cell.x >= 0 && cell.x < kColumns && cell.y >= 0 && cell.y < kRows;
    }

    // Sets the cell under a logical point, and its neighbours to the right and below, to 1.
    void MarkCoverageGrid(Point2D point);

    // For a cell that the grid contains.
    uint8_t& operator[](Point2D cell) { return cells_[cell.x + kColumns * cell.y]; }
    uint8_t operator[](Point2D cell) const { return cells_[cell.x + kColumns * cell.y]; }

    void Clear() { cells_.fill(0); }

private:
    std::array<uint8_t, kColumns * kRows> cells_{};
};
