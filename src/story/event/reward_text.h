// The names that go into an event's announcements.
#pragma once

#include "src/system.h"
#include "src/text/puzzle_name.h"

inline FixedText<75> ReadPrizeName(std::string_view pathFormat, int number) {
    return ReadText<75>(pathFormat, number);
}

// With the title from the puzzle's own text file.
template <typename Formatter>
void WithPuzzleName(int puzzle, Formatter&& format) {
    WithPuzzleName(puzzle, ReadPrizeName("/qtext/t_%i.txt", puzzle), format);
}
