/*
 * Runs the title script, which fills the list through SetPuzzleTitle.
 */
#include "src/extras/index/puzzle_titles.h"

#include "src/core.h"

PuzzleTitles::PuzzleTitles() { RunScript("/script/puzzletitle/qtitle.gds", *this); }
