#pragma once

#include "platform/fixed_text.h"
#include "src/graphics/animation_shell.h"
#include "src/graphics/animation_shell_obj.h"
#include "src/text/font.h"

inline constexpr int kTypedPerFrame = 2;  // bytes

// The current puzzle's question, or on the result screen its answer, and the row of numbers above it.
class oQuestionTextObject {
public:
    oQuestionTextObject();

    void SetPosition(Point2D at) { textAt_ = at; }
    int QuestionLength() const { return static_cast<int>(text_.size()); }

    // The sub screen's background with the whole text on it.
    void SetupSub();

    // The whole text on a canvas, or its bytes from `from` to `to` if it has them all.
    void DrawText(Screen screen = kMainScreen);
    void DrawText(int from, int to);
    void DrawTextSub(int from, int to, bool typewriter);

    // The puzzle's number, its carots and the hint coins, for this frame: on the main and on the sub screen.
    void DrawNumber();
    void DrawNumberObj();

    int carots = 0;
    bool showCarots = true;

private:
    void DrawPart(Typing typing);
    void DrawPuzzleNumber(AnimationShellBaseObject& digits, Point2D at) const;

    AnimationShellObject numbers_{"q_numbers.spr"};
    AnimationShellObject numbers2_{"q_numbers2.spr"};
    AnimationShellOBJObject subNumbers_{"q_numbers.sbj"};
    AnimationShellOBJObject header_;
    int number_ = 0;
    FixedText<1024> text_;
    CRubi rubi_;
    Point2D textAt_;
};
