/*
 * Builds a puzzle's list line from a text template and draws it with ruby.
 */
#include "src/extras/challenge/puzzle_row.h"

#include "src/system.h"
#include "src/text/puzzle_name.h"

PuzzleRow PuzzleRowText(int puzzle, std::string_view title) {
    PuzzleRow row;
    WithPuzzleName(puzzle, title,
                   [&](FormatArguments name) { ReplaceText(row, ReadText("/stext/sys_400.txt"), name); });
    return row;
}

void DrawPuzzleRow(Point2D at, const PuzzleRow& row) {
    CRubi rubi;
    PuzzleRow expanded;
    // Fills both expanded and rubi, which the drawing call needs as a pair.
    rubi.SetRubi(row, expanded);
    font.StringQuestion(expanded, {.at = at, .rubi = &rubi});
}
