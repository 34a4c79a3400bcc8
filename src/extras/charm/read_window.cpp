/*
 * Shows the reading window for one of four pages and reports what the player pressed. DoOpen sets
 * the page and writes its texts once. The owner then calls Process in every frame, which plays the
 * pictures, follows the page's buttons and answers Info, Cancel or None. The caution button is
 * dealt with here and never reaches the owner.
 */
#include "src/extras/charm/read_window.h"

#include "platform/bridges/tag_reader.h"
#include "src/core.h"
#include "src/extras/charm/charms.h"
#include "src/extras/named_button.h"

namespace {

constexpr Point2D kDescriptionAt = {91, 256};
constexpr Point2D kWaitAt = {220, 208};
constexpr Point2D kCautionAt = {160, 820};
constexpr int kBodyY = 212;
constexpr int kInfoY = 880;
constexpr int kCancelY = 960;
constexpr Point2D kCautionTextAt = {416, 834};
constexpr int kTextLeading = 3;

struct PageLook {
    std::string_view description;
    std::string_view heading;
    std::string_view body;
    std::string_view note;
    int noteY = 0;
};

// By Page.
constexpr PageLook kPages[] = {
    {"1", "/stext/sys_831.txt", "/stext/sys_832.txt", "/stext/sys_833.txt", 652},
    {"2", "/stext/sys_831.txt", "/stext/sys_838.txt", "/stext/sys_833.txt", 652},
    {"3", "/stext/sys_834.txt", "/stext/sys_836.txt", "/stext/sys_827.txt", 682},
    {"4", "/stext/sys_834.txt", "/stext/sys_832.txt", "/stext/sys_835.txt", 682},
};

}  // namespace

oNFCWindowObject::oNFCWindowObject()
    : description_("nfc_description.spr", kDescriptionAt),
      waitSprite_("charm_connect_wait.spr", kWaitAt, "0"),
      cancelButton_({.at = {0, kCancelY},
                     .sheet = "common_buttons.spr",
                     .animation = "common_buttons_8",
                     .pressed = "common_buttons_9",
                     .alwaysDraw = true,
                     .clickSound = kSoundCancel,
                     .backKey = true}),
      infoButton_(NamedButton(ButtonNames::Numbered(8),
                              {.at = {0, kInfoY}, .sheet = "nfc_btn.spr", .clickSound = kSoundClick})),
      cautionButton_(CommandButton("caution_btn.spr", "caution_btn_0", kCautionAt)) {
    cancelButton_.CenterX(kCenterX);
    infoButton_.CenterX(kCenterX);
}

void oNFCWindowObject::DoOpen(Page page) {
    // SetText reads page_, so it is set first.
    page_ = page;
    window_.Open();
    SetText();
}

void oNFCWindowObject::SetText() {
    // The page's value is the index, so kPages must keep the order of the enum:
    // AccessoryConnecting is 2 and takes the third row.
    const PageLook& look = kPages[static_cast<int>(page_)];
    description_.Select(look.description);
    window_.Heading(look.heading);
    window_.Body(look.body, kBodyY);
    window_.Body(look.note, look.noteY);
    // The rest is the caution button's label, and that button belongs to the Phone page alone.
    if (page_ != Page::Phone) return;

    CRubi rubi;
    font.StringScreenCenter(
        ReadText("/stext/sys_839.txt"),
        {.x = kCautionTextAt.x, .y = kCautionTextAt.y, .extra = kTextLeading, .rubi = &rubi});
}

oNFCWindowObject::Answer oNFCWindowObject::Process() {
    window_.Play();
    description_.Play();
    // The waiting picture runs on the pages where a reader is at work, which leaves out PhoneInfo.
    if (page_ != Page::PhoneInfo) waitSprite_.Play();
    cancelButton_.Process();
    if (page_ == Page::Phone) cautionButton_.Process();
    if (page_ == Page::PhoneInfo) infoButton_.Process();

    // One answer per frame: Info goes before Cancel, and a caution click counts only when neither
    // was pressed.
    if (infoButton_.Clicked()) return Answer::Info;
    if (cancelButton_.Clicked()) return Answer::Cancel;
    if (cautionButton_.Clicked()) ShowCaution();
    return Answer::None;
}

// No tag is read behind the message.
void oNFCWindowObject::ShowCaution() {
    NFC_End();
    // Holds up the frame until the message is closed. The owner's loop polls the reader after
    // Process returns, so it does not see the state between the stop and the new start.
    oDialogObject(DialogSize::Large).DoDialog("/stext/sys_840.txt");
    NFC_Start("");
}

void oNFCWindowObject::DoClose() { window_.Close(); }
