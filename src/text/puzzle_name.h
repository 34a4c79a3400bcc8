#pragma once

#include <string_view>

#include "src/state/puzzle_numbers.h"
#include "src/text/font.h"
#include "src/text/format.h"

// Calls `format` with a puzzle's displayed number and its title, as format arguments.
template <typename Formatter>
void WithPuzzleName(int puzzle, std::string_view title, Formatter&& format) {
    constexpr int kJapaneseDigits = 3;
    FixedText<16> digits;
    FormatNumberJP(digits, PuzzleNumber(puzzle), kJapaneseDigits);
    const FormatArgument number = IsJapanese() ? FormatArgument(digits.view()) : PuzzleNumber(puzzle);
    format(FormatArguments{number, title});
}
