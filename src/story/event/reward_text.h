// The names that go into an event's announcements.
#pragma once

#include "platform/os.h"
#include "src/state/puzzle_numbers.h"
#include "src/system.h"
#include "src/text/font.h"

inline FixedText<75> ReadPrizeName(std::string_view pathFormat, int number) {
    return ReadText<75>(pathFormat, number);
}

// Calls `format` with a puzzle's displayed number and its title, as format arguments.
template <typename Formatter>
void WithPuzzleName(int puzzle, Formatter&& format) {
    constexpr int kJapaneseDigits = 3;
    FixedText<16> digits;
    FormatNumberJP(digits, PuzzleNumber(puzzle), kJapaneseDigits);
    const FormatArgument number = IsJapanese() ? FormatArgument(digits.view()) : PuzzleNumber(puzzle);
    format(FormatArguments{number, ReadPrizeName("/qtext/t_%i.txt", puzzle).view()});
}
