/*
 * Lets the player read a charm tag and rewards a new charm. Each reading method starts its reader,
 * opens the reading window and polls the reader's state once a frame until it settles or the
 * player cancels. Both end in a Reading, which DoResult turns into a message or, through
 * ReceiveCharm, into points, a mark in tagCharms and a save. method_ decides which reader runs,
 * how its data is decoded and which trouble texts apply, so it must not change during a reading.
 */
#include "src/extras/charm/read_screen.h"

#include "platform/bridges/tag_reader.h"
#include "src/core.h"
#include "src/extras/charm/charms.h"
#include "src/extras/named_button.h"
#include "src/state/param.h"

namespace {

constexpr Point2D kPanelAt = {79, 62};
constexpr Point2D kMethodInfoAt = {214, 158};
constexpr Point2D kToPhoneAt = {109, 217};
constexpr Point2D kToAccessoryAt = {589, 217};
constexpr Point2D kReadAt = {264, 390};
constexpr Point2D kHistoryAt = {80, 480};

// A new charm's dialog. Heights count from its middle.
constexpr int kCharmNameY = -184;
constexpr int kCharmY = -44;
constexpr int kCharmTextY = 76;
constexpr int kOkY = 136;
constexpr int kTextLeading = 3;
constexpr float kCharmScale = 0.8f;

constexpr int kPhoneInfoAnimation = 1;
constexpr int kAccessoryInfoAnimation = 2;
constexpr int kSoundTagRead = 6;
constexpr int kSavedFrames = 60;

using Page = oNFCWindowObject::Page;

// Empty when there is nothing to say.
std::string_view TroubleText(TagState state, TagMethod method) {
    const bool phone = method == TagMethod::Phone;
    // Cancelled falls to the default, and so does a state number without a name, so both end a
    // reading without a message.
    switch (state) {
        case TagState::Failed: return "/stext/sys_821.txt";
        case TagState::Unsupported: return phone ? "/stext/sys_823.txt" : "/stext/sys_828.txt";
        case TagState::SwitchedOff: return phone ? "/stext/sys_824.txt" : "/stext/sys_829.txt";
        case TagState::Disconnected: return "/stext/sys_830.txt";
        default: return {};
    }
}

// The saved game must go on in its room, not here.
bool SaveCharms() {
    const ScopedValue mode(systemData->GameMode, Mode::Room);
    // Two kinds of save: with the secret menu as the next mode the game goes to the current slot,
    // otherwise it is an auto save.
    if (systemData->nextGameMode != Mode::SecretMenu) return systemData->DoAutoSave();
    return systemData->DoSave(systemData->saveIndex.cSlot, false);
}

}  // namespace

NFCReadObject::NFCReadObject()
    : closeButton_(BackButton(BackButtonPlace())),
      readButton_(CommandButton("nfc_btn_select.spr", "select_2", kReadAt)),
      historyButton_(NamedButton(ButtonNames::Numbered(2),
                                 {.at = kHistoryAt, .sheet = "nfc_btn.spr", .clickSound = kSoundClick})),
      toAccessoryButton_(CommandButton("nfc_btn_select.spr", "select_1", kToAccessoryAt, kSoundPage)),
      toPhoneButton_(CommandButton("nfc_btn_select.spr", "select_0", kToPhoneAt, kSoundPage)),
      panel_("nfc_window.spr", kPanelAt),
      methodInfo_("nfc_ctrl_info.spr", kMethodInfoAt),
      bigCharm_("charmbox_charm.spr", {kCenterX, GetDialogY() + kCharmY}) {
    // Pairs with NFC_Release in the destructor, so the phone's reader stays set up for as long as
    // this object lives.
    NFC_Init();
    systemData->secretAutoSavePending = false;
    scene_.Show({kOverlayTagReader, "nfc_bg.bgx", "nfc_bg_sub.bgx"});
}

NFCReadObject::~NFCReadObject() { NFC_Release(); }

void NFCReadObject::Do() {
    scene_.Run([this] { DrawAll(); }, [this] { return HandleInput(); });
    scene_.Close();
    // The next mode depends on how the loop ended: the history button has set historyChosen_, the
    // close button has not.
    systemData->GameMode = historyChosen_ ? Mode::NFCHistoryMode : Mode::CharmBoxMode;
}

void NFCReadObject::DrawAll() {
    panel_.Play();
    methodInfo_.Select(method_ == TagMethod::Phone ? kPhoneInfoAnimation : kAccessoryInfoAnimation);
    methodInfo_.Play();
    closeButton_.Process();
    readButton_.Process();
    MethodButton().Process();
    // With no listed charm read from a tag the history would be empty, so its button is not
    // processed.
    if (CountListedCharms(systemData->tagCharms) > 0) historyButton_.Process();
}

bool NFCReadObject::HandleInput() {
    const bool phone = method_ == TagMethod::Phone;
    if (closeButton_.Clicked()) return true;
    if (readButton_.Clicked()) {
        if (phone) {
            DoNFC();
        } else {
            DoK7TOUCH();
        }
    } else if (historyButton_.Clicked()) {
        historyChosen_ = true;
    } else if (MethodButton().Clicked()) {
        // Takes effect in the next frame, where MethodButton gives the button that leads back.
        method_ = phone ? TagMethod::Accessory : TagMethod::Phone;
    }
    return historyChosen_;
}

oButtonObject& NFCReadObject::MethodButton() {
    // The button offers the method that is not in use.
    return method_ == TagMethod::Phone ? toAccessoryButton_ : toPhoneButton_;
}

// Reading.

void NFCReadObject::DoNFC() {
    if (!NFC_CheckSupported()) return DoResult({TagState::Unsupported});
    readWindow_.DoOpen(Page::Phone);
    const Reading reading = DoNFCRead();
    // The tag's data has been fetched by now, inside DoNFCRead, so the reader can stop before any
    // result is shown.
    NFC_End();
    readWindow_.DoClose();
    DoResult(reading);
}

NFCReadObject::Reading NFCReadObject::DoNFCRead() {
    // When the reader does not start, its state tells why, and DoResult picks the message from
    // that.
    if (!NFC_Start(ReadText("/stext/sys_826.txt"))) return {TagState{NFC_GetState()}};
    // Cancelling is looked at before the reader's state, so it wins when both happen in one frame.
    while (!CancelledInFrame()) {
        const TagState state{NFC_GetState()};
        if (state != TagState::Waiting) return FinishReading(state);
    }
    return {TagState::Cancelled};
}

void NFCReadObject::DoK7TOUCH() {
    if (!K7TOUCH_Start()) return DoResult({TagState{K7TOUCH_GetState()}});
    readWindow_.DoOpen(Page::AccessoryConnecting);
    const Reading reading = DoK7TOUCHRead();
    readWindow_.DoClose();
    DoResult(reading);
    // The accessory is let go after the result has been shown, unlike the phone's reader, which
    // ends before it.
    K7TOUCH_End();
}

NFCReadObject::Reading NFCReadObject::DoK7TOUCHRead() {
    // DoK7TOUCH has already opened the connecting page, so that state counts as shown.
    TagState shown = TagState::Connecting;
    while (!CancelledInFrame()) {
        const TagState state{K7TOUCH_GetState()};
        if (state != TagState::Waiting && state != TagState::Connecting) return FinishReading(state);
        // Opens a page only when the state changes. Connecting, Connecting, Waiting opens the
        // waiting page once, at the third poll, and a fall back to Connecting shows the first page
        // again.
        if (std::exchange(shown, state) == state) continue;
        readWindow_.DoOpen(state == TagState::Waiting ? Page::AccessoryWaiting : Page::AccessoryConnecting);
    }
    return {TagState::Cancelled};
}

bool NFCReadObject::CancelledInFrame() {
    bool cancelled = false;
    RunFrame([&] { cancelled = readWindow_.Process() == oNFCWindowObject::Answer::Cancel; });
    return cancelled;
}

NFCReadObject::Reading NFCReadObject::FinishReading(TagState state) {
    // Without a finished read there is no data to fetch, and charm stays 0.
    if (state != TagState::Read) return {state};
    sound.PlaySound(kSoundTagRead);
    TagData data{};
    if (method_ == TagMethod::Phone) {
        NFC_GetData(data);
    } else {
        K7TOUCH_GetData(data);
    }
    // The two readers deliver different parts of the tag's message, so the decoder must know which
    // one the data came from.
    return {state, CharmOnTag(data, method_)};
}

// What came of it.

void NFCReadObject::DoResult(Reading reading) {
    if (reading.state != TagState::Read) {
        const std::string_view trouble = TroubleText(reading.state, method_);
        if (!trouble.empty()) messageDialog_.DoDialog(trouble);
    } else if (reading.charm == 0) {
        messageDialog_.DoDialog("/stext/sys_822.txt");
    } else if (systemData->tagCharms.Test(reading.charm)) {
        messageDialog_.DoDialog("/stext/sys_307.txt");
    } else {
        ReceiveCharm(reading.charm);
    }
}

void NFCReadObject::ReceiveCharm(int charm) {
    const int points = paramManager->GetCharmPoint(charm);
    DoCharmDialog(charm);
    messageDialog_.DoDialog(PointsReceivedText(points));
    // Points and mark are set with no frame between them and before the save, so a save holds both
    // or neither.
    systemData->AddCharmPoints(points);
    systemData->tagCharms.Set(charm);
    // The notice appears only if the save answers that it succeeded.
    if (SaveCharms()) ShowSaved();
}

void NFCReadObject::DoCharmDialog(int charm) {
    const ScopedLayer layer(LAYER_DIALOG);
    oButtonObject okButton = OkButton({0, GetDialogY() + kOkY});
    okButton.CenterX(kCenterX);
    CRubi rubi;
    const auto write = [&](std::string_view text, int y) {
        font.StringScreenCenter(text, {.y = GetDialogY() + y, .extra = kTextLeading, .rubi = &rubi});
    };
    // Repeated in every frame, while the two texts below are written once and stay on the font
    // screen until cleared.
    const auto drawDialog = [&] {
        messageDialog_.Play();
        bigCharm_.PlayScale(kCharmScale);
        okButton.Process();
    };

    messageDialog_.DoOpen();
    bigCharm_.Select(LargeCharmPicture(charm));
    write(CharmName(charm), kCharmNameY);
    write(ReadText("/stext/sys_312.txt"), kCharmTextY);
    RunFramesUntil([&] { return okButton.Clicked(); }, drawDialog);
    // Without this the texts would outlast the dialog they belong to.
    font.ClearFontScreenMain();
    messageDialog_.DoClose();
}

void NFCReadObject::ShowSaved() {
    const ScopedLayer layer(LAYER_DIALOG);
    sound.PlaySound(kSoundSave);
    messageDialog_.DrawText("/stext/sys_107.txt");
    RunFrame([this] { messageDialog_.Play(); });
    // The box is drawn once and then simply held for 60 screen refreshes, about a second at 60 Hz.
    // No input is followed meanwhile.
    video.WaitVSync(kSavedFrames);
    font.ClearFontScreenMain();
    video.PreFrameProcess();  // takes the box off the dialog layer, whose frames nothing else prepares
}
