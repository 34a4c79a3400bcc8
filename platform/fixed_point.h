// 20.12 fixed-point arithmetic.
#pragma once

#include <cstdint>

using Fixed = int32_t;
inline constexpr Fixed kFixedOne = 4096;

// 65,536 units to a turn.
using Angle = uint16_t;
inline constexpr Angle kQuarterTurn = 0x4000;

inline void FX_Init() {}

// Truncates toward zero. Dividing by 0 answers `a`.
Fixed FX_Div(Fixed a, Fixed b);

// 0 for a negative value.
Fixed FX_Sqrt(Fixed a);

Fixed FX_SinIdx(int angle);
Fixed FX_CosIdx(int angle);
