/*
 * Walks a line one pixel at a time along its longer axis, calling the visitor in order from the
 * first end; equal ends give a single visit.
 */
#pragma once

#include <cstdlib>

#include "platform/geometry.h"

// Visits the points of a Bresenham line, both ends included.
template <typename Visit>
void WalkLine(Point2D from, Point2D to, Visit&& visit) {
    const Point2D stepX = {to.x < from.x ? -1 : 1, 0};
    const Point2D stepY = {0, to.y < from.y ? -1 : 1};
    const int width = std::abs(to.x - from.x);
    const int height = std::abs(to.y - from.y);
    const bool wide = width > height;
    const int major = wide ? width : height;
    const int minor = wide ? height : width;

    Point2D point = from;
    visit(point);
    // From (0, 0) to (4, 2) the error starts at 0, and the points after the first are (1, 1), (2,
    // 1), (3, 2) and (4, 2).
    for (int step = 0, error = 2 * minor - major; step < major; ++step, error += 2 * minor) {
        if (error >= 0) {
            point = point + (wide ? stepY : stepX);
            error -= 2 * major;
        }
        point = point + (wide ? stepX : stepY);
        visit(point);
    }
}
