// How the pieces of both jigsaws lie when they are given.
#pragma once

#include <array>

#include "src/state/system_data.h"

// Degrees.
inline constexpr int kRightAngle = 90;
inline constexpr int kFullCircle = 360;

// Each piece's cell of the tray. The table is its own inverse, and so also gives each cell's piece.
inline constexpr std::array<int, kJigsawPieces> trayPlace = {
    1, 0, 2, 15, 18, 5, 10, 7, 12, 9, 6, 11, 8, 13, 19, 3, 16, 17, 4, 14,
};

inline constexpr std::array<int, kJigsawPieces> startAngle = {
    180, 270, 90, 0, 270, 0, 90, 270, 180, 180, 90, 270, 0, 180, 90, 270, 90, 0, 180, 0,
};
