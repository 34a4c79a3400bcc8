#pragma once

#include <functional>

#include "src/extras/modal_window.h"

// Checks the data pack, or deletes it so that it is downloaded again. Each operation answers whether the
// pack was deleted.
class oDataRepair {
public:
    oDataRepair();

    bool DoMenu();

private:
    enum class Choice { None, Close, Check, Delete };

    Choice Choose();
    Choice ClickedChoice();
    bool DoCheck();
    bool DoDelete();
    // Shows a text while `work`, which ends no frame, runs. Answers what that answers.
    bool WhileShowing(std::string_view textFile, const std::function<bool()>& work);

    ModalWindow window_;
    AnimationShellObject frameTop_ = CommandPanels();
    oButtonObject checkButton_;
    oButtonObject deleteButton_;
    oButtonObject closeButton_ = CloseButton();
    oDialogObject askDialog_{DialogSize::Large};
    oDialogObject infoDialog_{DialogSize::Small};
};
