/*
 * Opens and closes a framed window on its own layer, writes its centred texts and builds the
 * buttons that such windows share. Texts belong between Open and Close, as both clear the text
 * canvas.
 */
#include "src/extras/modal_window.h"

#include "src/core.h"
#include "src/extras/named_button.h"

namespace {

constexpr int kTextLeading = 3;
constexpr int kCommandPanelsY = 484;

}  // namespace

ModalWindow::ModalWindow(std::string_view sheet, Point2D center)
    : frameDialog_(AnimationShellObject(sheet, center)) {}

void ModalWindow::Open(Layer layer) {
    // A second Open would otherwise record the window's own layer, and Close would never get back
    // to the screen below.
    if (!open_) previousLayer_ = GX_GetLayer();
    open_ = true;
    GX_SetLayer(layer);
    frameDialog_.DoOpen();
    font.ClearFontScreenMain();
}

void ModalWindow::Close() {
    // The text goes first, so that it does not stand there while the frame shrinks.
    font.ClearFontScreenMain();
    frameDialog_.DoClose();
    GX_SetLayer(previousLayer_);
    open_ = false;
}

void ModalWindow::Heading(std::string_view textFile, int y) {
    font.colorIndex = kTextWhite;
    font.rubyColorIndex = kTextHeadingRuby;
    font.StringScreenCenter(ReadText(textFile), {.y = y, .extra = kTextLeading, .rubi = &rubi_});
    // Later text that sets no colours of its own expects black.
    font.colorIndex = kTextBlack;
    font.rubyColorIndex = kTextRuby;
}

void ModalWindow::Body(std::string_view textFile, int y) {
    font.colorIndex = kTextBlack;
    font.rubyColorIndex = kTextRuby;
    font.StringScreenCenter(ReadText(textFile), {.y = y, .extra = kTextLeading, .rubi = &rubi_});
}

oButtonObject CloseButton(Point2D at) {
    oButtonObject button = CommandButton("option_menu.spr", "close_0", at, kSoundCancel);
    button.backKey = true;
    return button;
}

oButtonObject CommandButton(std::string_view sheet, std::string_view name, Point2D at, int clickSound) {
    // The digit is added to the whole name, so "command_3" plays "command_30" at rest and
    // "command_31" while held.
    return NamedButton(ButtonNames::ZeroOne(name), {.at = at, .sheet = sheet, .clickSound = clickSound});
}

oButtonObject CenteredCommandButton(std::string_view sheet, std::string_view name, int y) {
    oButtonObject button = CommandButton(sheet, name, {0, y});
    button.CenterX(kCenterX);
    return button;
}

AnimationShellObject CommandPanels() {
    AnimationShellObject panels("korvexid_frame_10.spr", {0, kCommandPanelsY});
    panels.CenterX();
    return panels;
}
