#pragma once

#include <array>

#include "tools/bytes.h"

// The contents of wifi_order.dat.
struct WeeklyListFile {
    static constexpr size_t kMaxEntries = 52;

    struct Entry {
        uint8_t puzzle = 0;
        std::array<uint8_t, 3> date{};
    };

    uint32_t hintLimit = 0;  // Hints are open for the entries numbered 1 to this.
    std::vector<Entry> entries;
};

// Entries beyond the limit are counted but left out.
Bytes EncodeWeeklyList(WeeklyListFile list);
