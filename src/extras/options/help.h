#pragma once

#include <string_view>

#include "src/extras/modal_window.h"

// A page of the data tree, shown in the activity's web view inside a window.
class oHelpObject {
public:
    // `titleText` names a text file. `pageFormat` is the page's path, with "%s" for the locale.
    void DoHelp(std::string_view titleText, std::string_view pageFormat);

private:
    ModalWindow window_;
    oButtonObject closeButton_ = CloseButton();
};
