#pragma once

#include "src/puzzle/hints/hint_screen.h"
#include "src/widgets/button.h"

// After a wrong answer: try again, look at the hints and then try again, or stop.
class RetryChoice {
public:
    RetryChoice();

    // True for another try. Starts from a black main screen, and leaves both black.
    bool Ask();

private:
    enum class Choice { Retry, Quit, Hints };

    Choice WaitForChoice();
    void ShowHints();
    void DrawAll(bool process);

    oHintScreenObject hintScreen_;
    oButtonObject retryButton_;
    oButtonObject quitButton_;
    oButtonObject hintsButton_;
};
