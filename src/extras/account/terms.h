#pragma once

#include "src/extras/modal_window.h"
#include "src/extras/options/help.h"

// The terms of use, to read and to agree to.
class oTermsObject {
public:
    oTermsObject();

    // Answers whether the player has agreed.
    bool Process();

private:
    ModalWindow window_;
    oButtonObject agreeButton_;
    oButtonObject disagreeButton_;
    oButtonObject readTermsButton_;
    oHelpObject help_;
};
