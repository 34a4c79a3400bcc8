// Small things that every part of the game uses.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string_view>
#include <utility>

#include "platform/color.h"
#include "platform/fixed_point.h"
#include "platform/geometry.h"
#include "platform/saturate.h"

// A screen's logical frame. The window shows between the central 640 and all of its width.
inline constexpr int kFrameWidth = 768;
inline constexpr int kCenterX = kFrameWidth / 2;

// True when the texts are equal but for ASCII letter case.
constexpr bool CompareString(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// From components of 0-255.
constexpr Rgb555 rgb16(int r, int g, int b) {
    return static_cast<Rgb555>((r >> 3) + (g >> 3) * int64_t{32} + (b >> 3) * int64_t{1024});
}

constexpr int Clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

// The nearest point of the area, edges included.
constexpr Point2D Clamp(Point2D point, Rect area) {
    return {Clamp(point.x, area.x, area.x + area.w), Clamp(point.y, area.y, area.y + area.h)};
}

// One step of at most `speed` toward `to`.
constexpr int Approach(int from, int to, int64_t speed) {
    if (from < to) return std::min(SaturatedInt(from + speed), to);
    if (from > to) return std::max(SaturatedInt(from - speed), to);
    return from;
}

// Both ends included.
constexpr bool InRange(int value, int low, int high) { return value >= low && value <= high; }

template <typename Table>
constexpr bool IsIndex(int index, const Table& table) {
    return index >= 0 && index < static_cast<int>(std::size(table));
}

// All four edges count as inside.
constexpr bool InArea(Point2D point, Rect area) {
    return InRange(point.x, area.x, area.x + area.w) && InRange(point.y, area.y, area.y + area.h);
}

// Truncates toward zero. Unlike a cast it is defined for every value: it saturates, and NaN gives 0.
constexpr int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (value != value) return 0;
    return value <= Limits::min()   ? Limits::min()
           : value >= Limits::max() ? Limits::max()
                                    : static_cast<int>(value);
}

// A negative angle gives 0.
constexpr Angle DegreesToAngle(float degrees) {
    return degrees > 0 ? static_cast<Angle>(ToInt(degrees * 65536 / 360)) : 0;
}

inline float Sin(float radians) { return std::sin(radians); }
inline float Cos(float radians) { return std::cos(radians); }
inline float Acos(float cosine) { return std::acos(cosine); }
inline float Sqrt(int value) { return std::sqrt(static_cast<float>(value)); }

inline float Distance(Point2D a, Point2D b) {
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    return std::sqrt(static_cast<float>(dx * dx + dy * dy));
}

// One draw from 0 to count - 1. The count is at least 1.
inline int Random(int count) { return static_cast<int>(lrand48() % count); }

// Up to a pixel each way.
inline Point2D RandomShake() { return {Random(3) - 1, Random(3) - 1}; }

// Sprites keep their positions in 16 bits.
constexpr Point2D To16Bits(Point2D point) {
    return {static_cast<int16_t>(point.x), static_cast<int16_t>(point.y)};
}

// Gives a variable a value now and its old one back on leaving.
template <typename T>
class ScopedValue {
public:
    template <typename Value>
    ScopedValue(T& variable, Value value) : variable_(variable), previous_(std::exchange(variable, value)) {}
    ~ScopedValue() { variable_ = previous_; }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& variable_;
    T previous_;
};
