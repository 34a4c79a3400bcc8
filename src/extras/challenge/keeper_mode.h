#pragma once

#include "src/extras/index/puzzle_titles.h"
#include "src/fixed_vector.h"
#include "src/graphics/animation_swap.h"
#include "src/state/puzzle_numbers.h"
#include "src/widgets/button.h"
#include "src/widgets/menu_scene.h"

// The puzzles that the player has missed in the story and not solved since, a page at a time.
class KeeperModeObject {
public:
    KeeperModeObject();

    void Do();

private:
    static constexpr int kRows = 6;

    void CreateKeeperList();
    int Pages() const;
    // Null for a row without one.
    const int* PuzzleInRow(int row) const { return missed_.Find(page_ * kRows + row); }

    void DrawList();
    void DrawAll(bool asking);
    void DrawPageNumber(int number, Point2D at);

    // True when the player leaves.
    bool FollowInput();
    void TurnPage(int step);
    bool DoQuestionYesNo(int puzzle);

    MenuScene scene_;
    PuzzleTitles titles_;
    oButtonObject backButton_;
    oButtonObject prevButton_;
    oButtonObject nextButton_;
    oButtonObject yesButton_;
    oButtonObject noButton_;
    FixedVector<oButtonObject, kRows> rowButtons_;
    AnimationShellObject pageDigits_{"keeper_btn.spr"};
    AnimationSwapObject questionWindow_;
    FixedVector<int, kNumberedPuzzles> missed_;
    int page_ = 0;  // from 0
};
