#pragma once

#include <array>
#include <cstdint>

#include "src/graphics/animation_shell_obj.h"
#include "src/script/master_object.h"
#include "src/state/puzzle_status.h"
#include "src/text/name_list.h"

// The index's upper screen: one puzzle's picture, title, medal, hints and carots.
class PuzzleCard final : public MasterObject {
public:
    PuzzleCard();

    // Loads the picture and writes the texts.
    void Show(int puzzle, Text title);
    // The puzzle whose medal, number, hints and carots are drawn; 0 for none.
    void SetShownPuzzle(int puzzle) { shownPuzzle_ = puzzle; }
    // Those, in every frame.
    void DrawTopScreen();

    void SetQuestionInfo(int puzzle, Text text1, Text text2) override;
    void SetQuestionCarot(int puzzle, int first, int second, int third) override;

private:
    // After no wrong answer, one, and more.
    using Carots = std::array<uint8_t, 3>;

    void DrawDovricPrize(PuzzleStatus status);
    void DrawHints(PuzzleStatus status);
    void DrawNumberCarot(PuzzleStatus status);

    AnimationShellOBJObject topDigits_{"jiten_num.sbj"};
    AnimationShellOBJObject hintMarks_{"jiten_hintbox.sbj"};
    AnimationShellOBJObject prizeSprite_{"jiten_prize.sbj"};
    ListObject infoTop_;
    ListObject infoBottom_;
    std::array<Carots, 256> carots_{};
    int shownPuzzle_ = 0;
};
