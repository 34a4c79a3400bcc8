/*
 * Divides in 64-bit integers, takes roots and sines in floating point, and returns everything in
 * units of 1/4096.
 */
#include "platform/fixed_point.h"

#include <cmath>

namespace {

constexpr double kRadiansPerUnit = 9.587379924285248e-5;

Fixed Round(double value) { return static_cast<Fixed>(std::lround(value * kFixedOne)); }

}  // namespace

Fixed FX_Div(Fixed a, Fixed b) { return b == 0 ? a : static_cast<Fixed>(int64_t{a} * kFixedOne / b); }

Fixed FX_Sqrt(Fixed a) {
    if (a < 0) return 0;
    // The root of a * 4096 is already in fixed point: 16384 (4.0) gives 67108864, whose root is
    // 8192 (2.0).
    const float scaled = static_cast<float>(a) * kFixedOne;
    return static_cast<Fixed>(std::sqrt(double{scaled}));
}

Fixed FX_SinIdx(int angle) { return Round(std::sin(angle * kRadiansPerUnit)); }

Fixed FX_CosIdx(int angle) { return Round(std::cos(angle * kRadiansPerUnit)); }
