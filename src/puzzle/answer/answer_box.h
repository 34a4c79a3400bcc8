#pragma once

#include <memory>

#include "src/puzzle/answer/answer_entry.h"
#include "src/widgets/button.h"

// A row of cells for a typed answer. Its characters stay on its screen's text canvas until they are cleared.
class oAnswerBoxObject {
public:
    explicit oAnswerBoxObject(Screen screen = kMainScreen);

    // The number of characters, which also chooses the frame.
    void SetValMax(int size);
    Point2D FrameSize() const { return {frameSprite_->CurrentWidth(), frameSprite_->CurrentHeight()}; }
    void SetPosition(Point2D at);
    void SetAnswer(std::string_view text) { answer_ = ExpectedAnswer(text, inputType); }

    // Lets the player type, with a copy of the box on the current layer's sub screen, until the editor
    // closes.
    void Edit();
    void Reset() { Enter(""); }
    bool ValidInput() const { return entry_.valid; }
    bool Check() const { return SameAnswer(entry_.characters, answer_, inputType, size_); }

    void Process() { touchArea_.Process(); }
    bool Clicked() { return touchArea_.Clicked(); }
    // The frame, the characters and the cursor.
    void Draw();
    void ClearText();

    InputType inputType = InputType::Digits;

private:
    void Enter(std::string_view typed);

    Screen screen_;
    std::unique_ptr<AnimationShellBaseObject> frameSprite_;
    std::unique_ptr<AnimationShellBaseObject> cursorSprite_;
    oButtonObject touchArea_;
    int size_ = 0;
    AnswerEntry entry_;
    AnswerCharacters answer_;
};
