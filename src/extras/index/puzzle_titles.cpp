#include "src/extras/index/puzzle_titles.h"

#include "src/core.h"

PuzzleTitles::PuzzleTitles() { RunScript("/script/puzzletitle/qtitle.gds", *this); }

void DrawWithoutRuby(Point2D at, std::string_view title) {
    CRubi().SetRubi(title, TmpStr);
    font.String(at, TmpStr);
}
