#pragma once

#include "src/puzzle/carots.h"
#include "src/puzzle/question_text.h"
#include "src/script/master_object.h"
#include "src/widgets/touch_prompt.h"

// The screen after an answer: the verdict, then the carots and the explanation, or some words of comfort and
// the choice to try again, which it leaves in questionRetry.
class QuestionEndObject final : public MasterObject {
public:
    QuestionEndObject();
    ~QuestionEndObject() override;

    void SetQuestionCarot(int puzzle, int first, int second, int third) override;
    void Do() override;

private:
    // Starts the sounds and clears the scene, and so comes before every member that loads a sheet.
    struct FreshScene {
        FreshScene();
    };

    void DoCorrect();
    void DoWrong();
    void ShowVerdictAndAward();
    void ShowExplanation();
    void ReadAnswerText();
    void DrawAll();

    FreshScene scene_;
    TouchPrompt touchPrompt_{TouchPrompt::Style::Blink};
    oQuestionTextObject answerText_;
    AnimationShellOBJObject ansTop_;  // these two frame the answer's picture, if there is one
    AnimationShellOBJObject ansBottom_;
    AnimationShellObject correctHead_;
    CarotValues values_;
};
