#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "src/fixed_vector.h"

// The weekly puzzles on offer.
struct WeeklyList {
    struct Entry {
        int puzzle = 0;
        std::array<uint8_t, 3> date{};
    };

    // An empty list for a damaged file.
    static WeeklyList Parse(std::span<const uint8_t> file);

    FixedVector<Entry, 52> entries;
    int hintLimit = 0;  // the entries numbered 1 to this have their hint open
};
