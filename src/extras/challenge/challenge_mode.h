#pragma once

#include <array>

#include "src/extras/challenge/puzzle_row.h"
#include "src/fixed_vector.h"
#include "src/widgets/button.h"
#include "src/widgets/menu_scene.h"

// Fifteen hard puzzles in five categories, which open one by one. Each is played through an event of its own,
// after which the screen opens in the same category.
class ChallengeModeObject {
public:
    static constexpr int kCategories = 5;
    static constexpr int kRows = 3;

    ChallengeModeObject();

    void Do();

private:
    void DrawAll();

    // Runs a category's list. True when a puzzle was chosen, false when it was closed.
    bool DoSelect(int category);
    void OpenCategory(int category);
    void CloseCategory();
    void DrawSelect(int category);
    void WriteRows();

    MenuScene scene_;
    FixedVector<oButtonObject, kCategories> categoryButtons_;
    oButtonObject closeButton_;
    FixedVector<oButtonObject, kRows> rowButtons_;
    AnimationShellObject icon_{"challenge_icon.spr"};
    AnimationShellObject message_;
    std::array<PuzzleRow, kRows> rowTexts_;
};
