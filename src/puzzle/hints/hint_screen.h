#pragma once

#include "src/puzzle/hints/hint_panel.h"

// The hints on a screen of their own, as offered after a wrong answer.
class oHintScreenObject {
public:
    oHintScreenObject();

    // Fades the main screen in, runs until the player leaves, and fades it out.
    void OnHint();

private:
    HintPanel panel_;
};
