/*
 * Runs the cloud save screen in either direction. Process first has Begin fetch the server's copy
 * into server_, then draws both lists of games and loops until the player closes it. Transfer
 * asks, then either writes server_ over the device's games or uploads them and makes that copy the
 * new server_. The direction decides the pictures, the texts and which list is greyed.
 */
#include "src/extras/account/cloud_save.h"

#include "platform/bridges/account.h"
#include "src/core.h"
#include "src/extras/account/account.h"
#include "src/extras/account/connecting_notice.h"
#include "src/extras/modal_window.h"

namespace {

constexpr int kServerTop = -43;
constexpr int kDeviceTop = 457;
constexpr Point2D kDateAt = {245, 507};
constexpr int kCommandY = 964;
constexpr int kCloseX = 559;

constexpr size_t kLongestCloudText = 1 << 20;  // with its terminator

// Of the games that would be replaced.
constexpr SlotColors kGreySlots = {rgb16(178, 178, 178), rgb16(31, 31, 31), rgb16(245, 245, 245),
                                   rgb16(180, 180, 180)};

// Everything on the screen that differs between downloading and uploading, apart from the list
// colours.
struct Direction {
    std::string_view background;
    std::string_view command;
    std::string_view cursor;
    Point2D cursorAt;
    std::string_view introduction;
    std::string_view question;
    std::string_view done;
};

constexpr Direction kDownload = {
    .background = "server_info_10_full.bgx",
    .command = "command_1",
    .cursor = "cursor_10",
    .cursorAt = {128, 510},
    .introduction = "/stext/sys_911.txt",
    .question = "/stext/sys_912.txt",
    .done = "/stext/sys_913.txt",
};
constexpr Direction kUpload = {
    .background = "server_info_00_full.bgx",
    .command = "command_0",
    .cursor = "cursor_00",
    .cursorAt = {592, 446},
    .introduction = "/stext/sys_914.txt",
    .question = "/stext/sys_915.txt",
    .done = "/stext/sys_916.txt",
};

const Direction& DirectionOf(bool download) { return download ? kDownload : kUpload; }

// Day 5 of month 3 starts as 05/03 in kEnglish, 03/05 in kEnglishUS and 05-03 in kFrench. The
// default puts the year first, with dots.
Path UploadDateText(const SaveHeader& index) {
    const auto [year, month, day, hour, minute] = index.uploadDate;
    switch (OS_GetLanguage()) {
        case kEnglish:
        case kSpanish:
        case kItalian: return Format("%02d/%02d/%04d %02d:%02d", day, month, year, hour, minute);
        case kEnglishUS: return Format("%02d/%02d/%04d %02d:%02d", month, day, year, hour, minute);
        case kFrench:
        case kFrenchAlternate: return Format("%02d-%02d-%04d %02d:%02d", day, month, year, hour, minute);
        default: return Format("%04d.%02d.%02d %02d:%02d", year, month, day, hour, minute);
    }
}

}  // namespace

oSaveDataUploadObject::oSaveDataUploadObject(bool downloadMode, bool fromStart)
    : downloadMode_(downloadMode), fromStart_(fromStart) {
    font.colorIndex = kTextBlack;
}

// Also runs when Process gave up early, before LoadBG changed the view.
oSaveDataUploadObject::~oSaveDataUploadObject() {
    font.ClearFontScreen();
    video.SetViewSize();
}

void oSaveDataUploadObject::Process() {
    if (!Begin()) return;

    draw.FadeOutOnly();
    LoadBG();
    DrawText();
    // Drawn once while the screen is still dark, so the fade-in shows a finished picture.
    DrawAll();
    video.VSyncProcess();
    draw.FadeInOnly();
    infoDialog_.DoDialog(DirectionOf(downloadMode_).introduction);

    // The wait for the next frame sits in the loop header, so it also follows a Transfer.
    for (;; video.VSyncProcess()) {
        systemDS.PreFrameProcess();
        DrawAll();
        if (closeButton_.Clicked()) break;
        if (commandButton_.Clicked()) Transfer();
    }
    draw.FadeOutOnly();
}

// From the start, a failure is silent, and the screen goes on only if the server has games and the
// player says yes. Otherwise a failure is reported, and an empty server copy is fine.
bool oSaveDataUploadObject::Begin() {
    const bool fetched = DoDownload();
    if (fromStart_) {
        return fetched && !server_.Index().NoSaves() && infoDialog_.DoYesNoDialog("/stext/sys_917.txt");
    }
    if (!fetched) errorDialog_.DoDialog(kServiceFailedText);
    return fetched;
}

void oSaveDataUploadObject::Transfer() {
    const Direction& direction = DirectionOf(downloadMode_);
    if (!infoDialog_.DoYesNoDialog(direction.question)) return;
    if (downloadMode_ ? DoSave() : DoUpload()) {
        doneDialog_.DoDialog(direction.done);
    } else {
        errorDialog_.DoDialog(kServiceFailedText);
    }
    // Needed after a success, since the games or the date have changed; the texts are not redrawn
    // each frame.
    DrawText();
}

bool oSaveDataUploadObject::DoDownload() {
    // The device's slots would look empty, and may not be.
    if (systemData->saveIndex.Unread()) return false;
    // The answer is not used: the download request below decides whether this succeeds.
    oK7IDObject::DoLogin(true);
    // A device that already has games gets no offer, so nothing is downloaded for it.
    if (fromStart_ && !systemData->saveIndex.NoSaves()) return false;

    ConnectingNotice notice;
    if (!notice.Await(K7iD_DownloadCloudSave(systemData->gdkey))) return false;
    std::vector<char> text(kLongestCloudText);
    K7iD_GetCloudSaveData(text);
    // Reads up to the terminator. Damaged text still counts as fetched; CloudCopy lists what it
    // cannot read as empty.
    server_ = CloudCopy(text.data());
    return true;
}

bool oSaveDataUploadObject::DoUpload() {
    oK7IDObject::DoLogin(true);

    ConnectingNotice notice;
    std::optional<CloudCopy> copy = CloudCopy::OfDevice();
    if (!copy || !notice.Await(K7iD_UploadCloudSave(systemData->gdkey, copy->Text()))) return false;
    // Only a finished upload replaces server_, so after a failure the list still shows what was
    // fetched.
    server_ = std::move(*copy);
    // Dates the header in memory to match the copy sent; this function does not write the save
    // memory.
    systemData->saveIndex.uploadDate = server_.Index().uploadDate;
    return true;
}

void oSaveDataUploadObject::LoadBG() {
    const Direction& direction = DirectionOf(downloadMode_);
    video.SetFullscreenViewSize();
    objTileManager.objPriority = kPriorityCount - 1;
    systemDS.PreFrameProcess();
    closeButton_ = BackButton({kCloseX, BackButtonPlace().y}, {1, 1});
    commandButton_ = CenteredCommandButton("server_info.spr", direction.command, kCommandY);
    cursor_ = AnimationShellObject("server_info.spr", direction.cursorAt, direction.cursor);
    bgManager.LoadBGXCache(direction.background);
    video.VSyncProcess();
}

// Built afresh on each call, so it follows the current headers. Grey marks the side to be
// replaced: the device's when downloading, the server's when uploading.
std::array<SlotList, 2> oSaveDataUploadObject::Lists() const {
    return {{{systemData->saveIndex, kDeviceTop, downloadMode_ ? kGreySlots : kWarmSlots},
             {server_.Index(), kServerTop, downloadMode_ ? kWarmSlots : kGreySlots}}};
}

void oSaveDataUploadObject::DrawText() {
    font.ClearFontScreen();
    for (const SlotList& list : Lists()) list.WriteTexts();
    // An index that fails its checksum has no date worth showing.
    if (!server_.Index().badChecksum) font.String(kDateAt, UploadDateText(server_.Index()));
}

// Leaves out the texts, which stay on the font screen until DrawText clears them.
void oSaveDataUploadObject::DrawAll() {
    cursor_.Play();
    for (const SlotList& list : Lists()) {
        list.DrawBoxes();
        figures_.Draw(list, saveIcon_);
    }
    closeButton_.Process();
    commandButton_.Process();
}
