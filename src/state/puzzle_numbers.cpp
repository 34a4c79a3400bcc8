/*
 * Translates between puzzle ids and player numbers with two arrays, the second derived from the
 * first at compile time. Changing the id list therefore changes both directions together.
 */
#include "src/state/puzzle_numbers.h"

#include <array>
#include <cstdint>

#include "src/common.h"

namespace {

// The ids of the numbers from 1 on.
constexpr std::array<uint8_t, kNumberedPuzzles> kIds = {
    24,  23, 40,  4,   107, 11,  12,  73,  1,   60,  41,  79,  70,  65,  8,   3,   42,  25,  80,  10,
    45,  84, 14,  15,  9,   2,   96,  56,  67,  44,  39,  54,  37,  103, 31,  38,  105, 43,  134, 47,
    32,  74, 69,  120, 64,  6,   83,  7,   33,  57,  50,  22,  30,  27,  109, 95,  35,  13,  101, 123,
    88,  93, 71,  55,  68,  129, 140, 85,  62,  131, 36,  66,  108, 72,  152, 82,  51,  141, 124, 16,
    17,  18, 19,  52,  130, 87,  49,  5,   21,  159, 102, 26,  28,  46,  112, 48,  143, 63,  34,  86,
    53,  59, 77,  78,  90,  94,  98,  106, 111, 113, 115, 116, 117, 118, 125, 144, 145, 151, 155, 160,
    122, 58, 121, 133, 137, 92,  135, 91,  161, 20,  29,  142, 99,  81,  136,
};

// Inverts kIds: 24 stands first, so numbers[24] becomes 1. Entries that no id fills stay 0, which
// means no number. With 256 entries, every uint8_t id is a valid index.
constexpr auto kNumbers = [] {
    std::array<uint8_t, 256> numbers{};
    for (int index = 0; index < kNumberedPuzzles; ++index) numbers[kIds[index]] = index + 1;
    return numbers;
}();

}  // namespace

int PuzzleNumber(int id) { return IsIndex(id, kNumbers) ? kNumbers[id] : 0; }

int PuzzleOrder(int number) { return number >= 1 && number <= kNumberedPuzzles ? kIds[number - 1] : 0; }
