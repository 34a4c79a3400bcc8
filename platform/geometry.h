/*
 * Plain value types for positions and rectangles; the integer ones also compare and shift in
 * constant expressions.
 */
#pragma once

struct Point2D {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const Point2D&) const = default;
    constexpr Point2D operator+(Point2D other) const { return {x + other.x, y + other.y}; }
    constexpr Point2D operator-(Point2D other) const { return {x - other.x, y - other.y}; }
};

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    constexpr bool operator==(const Rect&) const = default;
    constexpr Rect operator+(Point2D shift) const { return {x + shift.x, y + shift.y, w, h}; }
    constexpr Point2D Origin() const { return {x, y}; }
    /* The shift rounds halves down: x = 10 and w = 5 give 12. Unlike a division, it does so for
       negative sizes too. */
    constexpr Point2D Center() const { return {x + (w >> 1), y + (h >> 1)}; }
};

struct PointF {
    float x = 0;
    float y = 0;
};

struct RectF {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
};
