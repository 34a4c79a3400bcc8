/*
 * Shows the account dialogs in one shared window and links the device to an account. Each dialog
 * opens the window, fills it, and runs it with two callbacks, one that draws and one that tells
 * whether to leave. DoMenu and DoInit share OpenOffer for their texts and DoLinkDevice for the
 * link itself, which holds the game in its own frame loop until the service is done.
 */
#include "src/extras/account/account.h"

#include "platform/bridges/account.h"
#include "platform/bridges/ui.h"
#include "platform/settings.h"
#include "src/core.h"
#include "src/extras/account/connecting_notice.h"

namespace {

constexpr int kExplanationY = 568;
constexpr int kOkY = 950;
constexpr int kUpperCommandY = 660;
constexpr int kLowerCommandY = 940;
constexpr int kIntroductionY = 320;
constexpr int kAboveUpperCommandY = 560;
constexpr int kAboveLowerCommandY = 840;

// The first of an offer's four texts.
constexpr int kMenuTexts = 922;
constexpr int kFirstRunTexts = 930;

constexpr std::string_view kCommands = "korvexid_command.spr";
constexpr std::string_view kRegistrationPage = "/user_registration?game_id=68";

}  // namespace

// The two pairs of command buttons share their places, since DoMenu shows one pair and DoInit the
// other.
oK7IDObject::oK7IDObject()
    : linkButton_(CenteredCommandButton(kCommands, "command_0", kUpperCommandY)),
      registerButton_(CenteredCommandButton(kCommands, "command_1", kLowerCommandY)),
      linkNowButton_(CenteredCommandButton(kCommands, "data_connect_0", kUpperCommandY)),
      laterButton_(CenteredCommandButton(kCommands, "data_connect_1", kLowerCommandY)),
      okButton_(OkButton({0, kOkY})) {
    // The button is built at x 0 and gets its real place here.
    okButton_.CenterX(kCenterX);
}

void oK7IDObject::DoHelp() {
    window_.Open();
    window_.Heading("/stext/sys_920.txt");
    window_.Body("/stext/sys_921.txt", kExplanationY);
    window_.Run([this] { okButton_.Process(); }, [this] { return okButton_.Clicked(); });
    window_.Close();
}

bool oK7IDObject::DoMenu() {
    bool linked = false;
    const auto drawMenu = [this] {
        frameTop_.Play();
        for (oButtonObject* button : {&closeButton_, &linkButton_, &registerButton_}) button->Process();
    };
    // A failed link keeps the menu open, and so does opening the registration page. Only the close
    // button or a successful link ends it.
    const auto leave = [&] {
        if (closeButton_.Clicked()) return true;
        if (linkButton_.Clicked()) {
            linked = DoLinkDevice();
        } else if (registerButton_.Clicked()) {
            UI_OpenBrowser(JoinPath({settings::kAccountAuthUrl, kRegistrationPage}));
        }
        return linked;
    };
    OpenOffer(kMenuTexts);
    window_.Run(drawMenu, leave);
    window_.Close();
    return linked;
}

bool oK7IDObject::DoInit() {
    bool linked = false;
    const auto drawOffer = [this] {
        linkNowButton_.Process();
        laterButton_.Process();
    };
    // After a failed link the offer stays, so the player can try again or choose later.
    const auto leave = [&] {
        if (!linkNowButton_.Clicked()) return laterButton_.Clicked();
        linked = DoLinkDevice();
        return linked;
    };
    OpenOffer(kFirstRunTexts);
    window_.Run(drawOffer, leave);
    window_.Close();
    return linked;
}

// The four texts have consecutive numbers, so the order of the calls matters: 922 gives the
// heading, then 923, 924 and 925 go down the window.
void oK7IDObject::OpenOffer(int headingText) {
    int text = headingText;
    const auto nextText = [&] { return Format("/stext/sys_%d.txt", text++); };
    window_.Open();
    window_.Heading(nextText());
    window_.Body(nextText(), kIntroductionY);
    window_.Body(nextText(), kAboveUpperCommandY);
    window_.Body(nextText(), kAboveLowerCommandY);
}

bool oK7IDObject::DoLinkDevice() {
    if (!DoLogin(false)) {
        messageDialog_.DoDialog(kServiceFailedText);
        return false;
    }
    K7iD_SetWebViewCloseButtonText(ReadText("/stext/sys_926.txt"));
    // Waits only if a request has started. The answer below is whether an account is linked now,
    // not whether the request went well.
    if (K7iD_StartAutoLinkDevice()) {
        while (!K7iD_IsEndRequest()) video.VSyncProcess();
    }
    return K7iD_IsLinkedAccount();
}
