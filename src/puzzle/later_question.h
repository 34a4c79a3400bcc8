#pragma once

#include "src/puzzle/question_text.h"
#include "src/widgets/button.h"

// Asks whether the puzzle is to be left for later.
class LaterQuestion {
public:
    // The number row stays on the sub screen meanwhile.
    explicit LaterQuestion(oQuestionTextObject& questionText);

    // True leaves both screens black and empty; false leaves the last frame to the puzzle to draw.
    bool Ask();

private:
    void Show();
    bool WaitForAnswer();

    oQuestionTextObject& questionText_;
    oButtonObject okButton_;
    oButtonObject cancelButton_;
    AnimationShellObject laterMessage_;
};
