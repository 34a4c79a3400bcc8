/*
 * Builds a column of command buttons that suits the form, the language and the account, and runs
 * them in a modal window. The rows are fixed at construction. A clicked command is either carried
 * out on the spot, with the window left open, or ends the window and goes back to the caller.
 */
#include "src/extras/options/options.h"

#include "platform/bridges/ui.h"
#include "platform/settings.h"
#include "src/core.h"
#include "src/extras/options/language.h"

namespace {

using Command = oOptionObject::Command;
using Form = oOptionObject::Form;

struct Layout {
    std::string_view sheet;
    Point2D center;
    Point2D closeAt;
};
constexpr Layout kFullLayout = {"option_window_full.spr", {kCenterX, 568}, {594, 89}};
constexpr Layout kHalfLayout = {"option_window_half.spr", {kCenterX, 852}, {594, 610}};
constexpr int kRowPitch = 120;
constexpr int kRowGap = 18;

// From the top down. A command's number is also that of its picture.
constexpr Command kCommands[] = {Command::Site,   Command::Guide,    Command::Help,    Command::Volume,
                                 Command::Upload, Command::Download, Command::Language};

const Layout& LayoutOf(Form form) { return form == Form::Full ? kFullLayout : kHalfLayout; }

// The half form can hold at most Guide, Help and Volume. In Chinese, Guide is there without a
// login and Help is not.
bool Offered(Command command, Form form) {
    const bool full = form == Form::Full;
    switch (command) {
        case Command::Site: return full && !IsChinese();
        case Command::Guide: return systemData->accountLoggedIn || IsChinese();
        case Command::Help: return !IsChinese();
        case Command::Volume: return true;
        case Command::Upload:
        case Command::Download: return full && systemData->accountLoggedIn;
        case Command::Language: return full && oLanguageObject::HasChoice();
    }
    return false;
}

void OpenSite() {
    // The alternate French has no page of its own here and shares the one for US English. The
    // index test keeps a language without a table entry from reading past the end.
    const int page = OS_GetLanguage() == kFrenchAlternate ? kEnglishUS : OS_GetLanguage();
    if (IsIndex(page, settings::kSiteUrls)) UI_OpenBrowser(settings::kSiteUrls[page]);
}

}  // namespace

oOptionObject::oOptionObject(Form form)
    : window_(LayoutOf(form).sheet, LayoutOf(form).center),
      closeButton_(CloseButton(LayoutOf(form).closeAt)) {
    const auto offered = [form](Command command) { return Offered(command, form); };
    // The number of rows must be known before the first is placed, since the column is centred.
    const int count = static_cast<int>(std::ranges::count_if(kCommands, offered));

    // Each row takes 120, of which 18 is the gap below it, and the last gap does not count. Three
    // rows in the half form start at 852 + (18 - 360) / 2 = 681 and go on to 801 and 921.
    int y = LayoutOf(form).center.y + ((kRowGap - kRowPitch * count) >> 1);
    for (const Command command : kCommands) {
        if (!offered(command)) continue;
        // The enum's value picks the picture, so reordering the enum changes the pictures: Volume
        // is 3 and gets "command_3".
        const Path picture = Format("command_%d", static_cast<int>(command));
        rows_.Add({command, CenteredCommandButton("option_menu.spr", picture, y)});
        y += kRowPitch;
    }
}

std::optional<Command> oOptionObject::Process() {
    std::optional<Command> result;
    window_.Open();
    window_.Run([this] { DrawButtons(); },
                [&] {
                    const std::optional<Command> command = ClickedCommand();
                    // CarryOut may run a help page, the volumes or a message to its end within
                    // this frame. Only a command it declines is kept as the result and ends the
                    // loop.
                    if (command && !CarryOut(*command)) result = command;
                    return result || closeButton_.Clicked();
                });
    window_.Close();
    return result;
}

void oOptionObject::DrawButtons() {
    closeButton_.Process();
    for (Row& row : rows_) row.button.Process();
}

std::optional<Command> oOptionObject::ClickedCommand() {
    for (Row& row : rows_) {
        if (row.button.Clicked()) return row.command;
    }
    return std::nullopt;
}

bool oOptionObject::CarryOut(Command command) {
    switch (command) {
        case Command::Site: OpenSite(); break;
        case Command::Guide: help_.DoHelp("/stext/sys_210.txt", "/html/guide/%s/index.html"); break;
        case Command::Help: help_.DoHelp("/stext/sys_211.txt", "/html/help/%s/index.html"); break;
        case Command::Volume: volumePanel_.Do(); break;
        case Command::Upload:
        case Command::Download:
            // The row is offered by accountLoggedIn, but the command goes to the caller only if
            // loginStatus is not 0. Otherwise a message appears and the options stay open.
            if (systemData->saveIndex.loginStatus != 0) return false;
            messageDialog_.DoDialog("/stext/sys_910.txt");
            break;
        case Command::Language: return false;
    }
    return true;
}
