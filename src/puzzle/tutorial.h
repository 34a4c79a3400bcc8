#pragma once

#include "src/puzzle/question_text.h"
#include "src/widgets/button.h"

// The pages that explain how the current kind of puzzle is played.
class Tutorial {
public:
    // The number row stays on the sub screen meanwhile.
    explicit Tutorial(oQuestionTextObject& questionText);

    static int GetTutorialScreenNumber();

    // Leaves the main screen black, with the puzzle's view and background back in place.
    void DoTutorial();

private:
    // Answers the page to turn to, if any.
    std::optional<int> ReadPage(int page, bool last);

    oQuestionTextObject& questionText_;
    oButtonObject tutorialNext_;
    oButtonObject tutorialPrev_;
    oButtonObject tutorialClose_;
};
