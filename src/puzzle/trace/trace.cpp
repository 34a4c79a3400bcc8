#include "src/puzzle/trace/trace.h"

#include <algorithm>

namespace {

// Besides 1, with which the line marks its cells.
constexpr uint8_t kEmpty = 0;
constexpr uint8_t kFlooded = 2;

// The flood uses only the even rows and columns. The line is two cells thick, so it cannot slip between them.
constexpr int kStride = 2;
constexpr Point2D kNeighbours[] = {{-kStride, 0}, {kStride, 0}, {0, -kStride}, {0, kStride}};

// Of the points; the line's cells count from 16 pixels higher.
constexpr Point2D kOrigin = {64, 44};

Point2D CellOf(Point2D at) {
    const auto evenCell = [](int64_t pixel, int origin) {
        return static_cast<int>(2 * (pixel - origin) / 5) & ~1;
    };
    return {evenCell(at.x, kOrigin.x), evenCell(at.y, kOrigin.y)};
}

}  // namespace

void oTraceObject::FillBuffer(Point2D from) {
    const Point2D cell = CellOf(from);
    if (!CoverageGrid::Contains(cell) || grid_[cell] != kEmpty) return;
    grid_[cell] = kFlooded;
    while (FloodOnce()) continue;
}

bool oTraceObject::FloodOnce() {
    bool spread = false;
    for (int row = 0; row < CoverageGrid::kRows; row += kStride) {
        for (int column = 0; column < CoverageGrid::kColumns; column += kStride) {
            const Point2D cell = {column, row};
            if (grid_[cell] != kEmpty || !FillOk(cell)) continue;
            grid_[cell] = kFlooded;
            spread = true;
        }
    }
    return spread;
}

bool oTraceObject::FillOk(Point2D cell) const {
    return std::ranges::any_of(kNeighbours, [&](Point2D way) {
        return CoverageGrid::Contains(cell + way) && grid_[cell + way] == kFlooded;
    });
}

bool oTraceObject::Enclosed(Point2D at) const {
    const Point2D cell = CellOf(at);
    return CoverageGrid::Contains(cell) && grid_[cell] != kEmpty;
}

bool oTraceObject::Check() const {
    const auto enclosed = [this](Point2D at) { return Enclosed(at); };
    return std::ranges::none_of(outPoints_, enclosed) && std::ranges::all_of(inPoints_, enclosed);
}
