#pragma once

#include <array>
#include <span>

#include "src/puzzle/answer/answer_box.h"
#include "src/puzzle/puzzle_base.h"

// "Draw Input2": the player types the answer into up to three boxes.
class qDrawInput2Object final : public qBaseObject {
public:
    qDrawInput2Object();

    void SetInputType(int type, int boxes) override;
    // An x from -1 to -5 stands for a place: top left, top right, bottom left, bottom right, or the middle.
    void SetAnswerBox(int box, Point2D at, int size) override;
    void SetAnswer(int box, Text answer) override;

    void Do() override;
    void DrawAll(bool process) override;

private:
    std::span<oAnswerBoxObject> Boxes() { return std::span(boxes_).first(boxCount_); }

    void DoInputMode();
    void ShowHints();
    void ShowTutorial();
    void AskLater();
    void EditClickedBox();
    void InputText(oAnswerBoxObject& box);
    void UpdateJudgeButton();
    void OnRetry() override;
    bool Check() override;

    std::array<oAnswerBoxObject, 3> boxes_;
    int boxCount_ = 1;
    const oAnswerBoxObject* activeBox_ = nullptr;  // the one being edited
};
