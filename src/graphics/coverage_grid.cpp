#include "src/graphics/coverage_grid.h"

#include "src/common.h"

namespace {

constexpr Point2D kOrigin = {64, 28};
constexpr int kHalfPixelsPerCell = 5;

// Reaches a little beyond the top and the left of the grid, where it counts as the first row or column.
constexpr Rect kMarkedArea = {62, 26, 641, 481};

}  // namespace

void CoverageGrid::MarkCoverageGrid(Point2D point) {
    if (!InArea(point, kMarkedArea)) return;
    const Point2D inGrid = point - kOrigin;
    const Point2D cell = {2 * inGrid.x / kHalfPixelsPerCell, 2 * inGrid.y / kHalfPixelsPerCell};

    // The last two columns and rows mark no neighbours.
    const int right = cell.x < kColumns - 2 ? cell.x + 1 : cell.x;
    const int bottom = cell.y < kRows - 2 ? cell.y + 1 : cell.y;
    for (int y = cell.y; y <= bottom; ++y) {
        for (int x = cell.x; x <= right; ++x) (*this)[{x, y}] = 1;
    }
}
