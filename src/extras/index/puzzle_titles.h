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
