#pragma once

#include "src/fixed_vector.h"
#include "src/graphics/coverage_grid.h"

// Judges a free-hand line by which points it encloses. Points are in logical pixels.
class oTraceObject {
public:
    void AddInPoint(Point2D at) { inPoints_.Add(at); }
    void AddOutPoint(Point2D at) { outPoints_.Add(at); }

    // Where the line is to be recorded.
    CoverageGrid& Grid() { return grid_; }
    void ClearBuffer() { grid_.Clear(); }

    // Floods the region around a point, up to the line.
    void FillBuffer(Point2D from);
    // Every in point is flooded or on the line, and no out point is either.
    bool Check() const;

private:
    static constexpr int kMostPoints = 10;

    // Floods each empty cell that has a flooded neighbour, and answers whether there was any.
    bool FloodOnce();
    bool FillOk(Point2D cell) const;
    bool Enclosed(Point2D at) const;

    CoverageGrid grid_;
    FixedVector<Point2D, kMostPoints> inPoints_;
    FixedVector<Point2D, kMostPoints> outPoints_;
};
