#pragma once

#include <string_view>

#include "src/script/master_object.h"
#include "src/text/name_list.h"

// The titles of all puzzles, by id, as their script gives them.
class PuzzleTitles final : public MasterObject {
public:
    PuzzleTitles();

    // Empty for a puzzle without one.
    std::string_view operator[](int puzzle) const { return titles_.Name(puzzle); }

    void SetPuzzleTitle(int puzzle, Text title) override { titles_.SetName(puzzle, title); }

private:
    ListObject titles_;
};

// Writes a title on the main canvas, leaving out its ruby, for which a list's rows have no room.
void DrawWithoutRuby(Point2D at, std::string_view title);
