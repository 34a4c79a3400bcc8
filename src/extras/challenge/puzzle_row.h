// A puzzle's number and title, as the challenges and the missed puzzles list them.
#pragma once

#include <string_view>

#include "platform/fixed_text.h"
#include "platform/geometry.h"

using PuzzleRow = FixedText<128>;

PuzzleRow PuzzleRowText(int puzzle, std::string_view title);

// On the main canvas, in the puzzles' font.
void DrawPuzzleRow(Point2D at, const PuzzleRow& row);
