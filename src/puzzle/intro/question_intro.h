#pragma once

#include "platform/fixed_text.h"
#include "src/graphics/animation_shell.h"
#include "src/graphics/animation_shell_obj.h"
#include "src/puzzle/carots.h"
#include "src/script/master_object.h"

// The screen before every attempt at a puzzle: its number and title above, and below the carots that it is
// still worth, counted down after a wrong answer.
class QuestionIntroObject final : public MasterObject {
public:
    QuestionIntroObject();
    ~QuestionIntroObject() override;

    void SetQuestionCarot(int puzzle, int first, int second, int third) override;
    void Do() override;

private:
    // Clears the scene, and so comes before every member that loads a sheet.
    struct FreshScene {
        FreshScene();
    };

    void FadeIn();
    void CountDown();
    void DrawAll(int shownValue);
    void DrawHeading();
    void DrawValues(int shownValue);
    // What the puzzle was worth before the last wrong answer, and what it is worth now.
    int FromValue() const { return values_.After(level_ - 1); }
    int ToValue() const { return values_.After(level_); }

    FreshScene scene_;
    AnimationShellObject bigDigits_{"carot_number_big.spr"};
    AnimationShellObject totalDigits_{"carot_number_small.spr"};
    AnimationShellObject valueDigits_{"carot_get_number_small.spr"};
    AnimationShellOBJObject subPuzzleLabel_{"pazzle_mes.sbj"};
    AnimationShellOBJObject subNumbers_{"qintro_numbers.sbj"};
    FixedText<128> title_;
    CarotValues values_;
    int level_ = 0;  // wrong answers so far
    bool awardPossible_ = false;
};
