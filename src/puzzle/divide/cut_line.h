#pragma once

#include <cstdlib>

#include "src/common.h"

// A straight line between two cells of a cut puzzle.
struct CutLine {
    Point2D from;
    Point2D to;

    // In either direction.
    bool SameAs(CutLine other) const {
        return (from == other.from && to == other.to) || (from == other.to && to == other.from);
    }

    // Visits the cells from the left end on, until `visit` answers false. True when it never did. The cells
    // do not depend on the line's direction, so a drawn line covers a solution line exactly.
    template <typename Visit>
    bool Walk(Visit&& visit) const {
        Point2D cell = from.x < to.x ? from : to;
        const Point2D way = (from.x < to.x ? to : from) - cell;
        const Point2D stepX = {1, 0};
        const Point2D stepY = {0, Clamp(way.y, -1, 1)};
        const bool flat = std::abs(way.y) < way.x;
        const int major = flat ? way.x : std::abs(way.y);
        const int minor = flat ? std::abs(way.y) : way.x;

        int halves = 2 * major;  // left until the next step sideways
        for (int step = 0; step <= major; ++step) {
            if (!visit(cell)) return false;
            cell = cell + (flat ? stepX : stepY);
            halves -= 2 * minor + 1;
            if (halves <= 0) {
                cell = cell + (flat ? stepY : stepX);
                halves += 2 * major;
            }
        }
        return true;
    }

    template <typename Visit>
    void ForEachCell(Visit&& visit) const {
        Walk([&](Point2D cell) {
            visit(cell);
            return true;
        });
    }

    bool Passes(Point2D point) const {
        return !Walk([&](Point2D cell) { return cell != point; });
    }
};
