#pragma once

#include "src/extras/modal_window.h"

// The window that shows where to hold a tag while a reader waits for one.
class oNFCWindowObject {
public:
    enum class Page { Phone, PhoneInfo, AccessoryConnecting, AccessoryWaiting };
    enum class Answer { None, Info, Cancel };

    oNFCWindowObject();

    // Also opens an open window anew.
    void DoOpen(Page page);
    // Draws the window and follows its buttons, in every frame.
    Answer Process();
    void DoClose();

private:
    void SetText();
    void ShowCaution();

    ModalWindow window_;
    AnimationShellObject description_;
    AnimationShellObject waitSprite_;
    oButtonObject cancelButton_;
    oButtonObject infoButton_;
    oButtonObject cautionButton_;
    Page page_ = Page::Phone;
};
