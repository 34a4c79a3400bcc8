/*
 * Puts the terms of use in a modal window and asks until the player agrees or disagrees; reading
 * the full terms leads back to the same question.
 */
#include "src/extras/account/terms.h"

namespace {

constexpr int kBodyY = 488;
constexpr int kReadTermsY = 830;
constexpr Point2D kAgreeAt = {388, 960};
constexpr Point2D kDisagreeAt = {98, 960};

constexpr std::string_view kCommands = "korvexid_command.spr";
constexpr std::string_view kTitle = "/stext/sys_940.txt";

}  // namespace

oTermsObject::oTermsObject()
    : agreeButton_(CommandButton(kCommands, "command_5", kAgreeAt)),
      disagreeButton_(CommandButton(kCommands, "command_6", kDisagreeAt, kSoundCancel)),
      readTermsButton_(CenteredCommandButton(kCommands, "command_4", kReadTermsY)) {
    // The back key counts as disagreeing, so Process then answers false.
    disagreeButton_.backKey = true;
}

bool oTermsObject::Process() {
    bool agreed = false;
    const auto drawButtons = [this] {
        // The list holds pointers, so that the members themselves are processed and not copies of
        // them.
        for (oButtonObject* button : {&agreeButton_, &disagreeButton_, &readTermsButton_}) button->Process();
    };
    const auto leave = [&] {
        if (readTermsButton_.Clicked()) {
            help_.DoHelp(kTitle, "/html/help/%s/terms.html");
            // Reading is not an answer, so the window stays open.
            return false;
        }
        agreed = agreeButton_.Clicked();
        return agreed || disagreeButton_.Clicked();
    };
    window_.Open();
    window_.Heading(kTitle);
    window_.Body("/stext/sys_941.txt", kBodyY);
    window_.Run(drawButtons, leave);
    window_.Close();
    return agreed;
}
