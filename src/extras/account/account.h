#pragma once

#include "src/extras/modal_window.h"

// The maker's account service: logging in, and the dialogs that link this device to an account.
class oK7IDObject {
public:
    // At start-up.
    static void Init();
    // Comes before every use of the service, and brings the keys, the rank and accountLoggedIn up to date.
    // `show` tells the player that the game is connecting. Answers whether every request succeeded.
    static bool DoLogin(bool show);

    oK7IDObject();

    // Explains what an account is for.
    void DoHelp();
    // Offers to link, or to register. True when the device has been linked.
    bool DoMenu();
    // The first run's offer to link now or later. True when the device has been linked.
    bool DoInit();

private:
    void OpenOffer(int headingText);
    bool DoLinkDevice();

    ModalWindow window_;
    AnimationShellObject frameTop_ = CommandPanels();
    oButtonObject linkButton_;
    oButtonObject registerButton_;
    oButtonObject linkNowButton_;
    oButtonObject laterButton_;
    oButtonObject okButton_;
    oButtonObject closeButton_ = CloseButton();
    oDialogObject messageDialog_{DialogSize::Medium};
};
