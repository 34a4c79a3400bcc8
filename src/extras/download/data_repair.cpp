/*
 * Offers to check the downloaded data pack or to delete it. DoMenu shows the window, asks for
 * confirmation and runs the chosen job under a notice. It answers true only when the pack file has
 * been emptied, so the caller can tell that the data is gone. Closing, a pack that passes its
 * check and a failed deletion all give false.
 */
#include "src/extras/download/data_repair.h"

#include "platform/bridges/storage.h"
#include "platform/files/data_pack.h"
#include "platform/files/disk_file.h"
#include "src/core.h"

namespace {

constexpr int kIntroductionY = 320;
constexpr int kCheckTextY = 560;
constexpr int kCheckButtonY = 660;
constexpr int kDeleteTextY = 840;
constexpr int kDeleteButtonY = 940;

constexpr int kNoticeFrames = 10;

// The file stays, but empty.
bool EmptyPackFile() { return DiskFile(DL_GetFileName().c_str(), DiskFile::Access::Create).IsOpen(); }

FixedText<kTextSize> DeleteFailureText() {
    FixedText<kTextSize> text;
    // A built-in text stands in if the file cannot be loaded, so the player still learns of the
    // failure.
    if (!systemDS.LoadText("/stext/delete_failed.txt", text)) text = "The data could not be deleted.";
    return text;
}

}  // namespace

oDataRepair::oDataRepair()
    : checkButton_(CenteredCommandButton("korvexid_command.spr", "command_7", kCheckButtonY)),
      deleteButton_(CenteredCommandButton("korvexid_command.spr", "command_8", kDeleteButtonY)) {}

bool oDataRepair::DoMenu() {
    // Answering no to a question comes round to here and opens the window again.
    for (;;) {
        const Choice choice = Choose();
        if (choice == Choice::Close) return false;
        if (choice == Choice::Check && askDialog_.DoYesNoDialog("/stext/sys_954.txt")) return DoCheck();
        if (choice == Choice::Delete && askDialog_.DoYesNoDialog("/stext/sys_958.txt")) {
            return DoDelete();
        }
    }
}

oDataRepair::Choice oDataRepair::Choose() {
    window_.Open();
    window_.Heading("/stext/sys_950.txt");
    window_.Body("/stext/sys_951.txt", kIntroductionY);
    window_.Body("/stext/sys_952.txt", kCheckTextY);
    window_.Body("/stext/sys_953.txt", kDeleteTextY);

    Choice choice = Choice::None;
    window_.Run(
        [this] {
            frameTop_.Play();
            for (oButtonObject* button : {&closeButton_, &checkButton_, &deleteButton_}) button->Process();
        },
        [&] {
            choice = ClickedChoice();
            return choice != Choice::None;
        });
    // Closed before the choice is acted on, so the question that follows does not share the screen
    // with it.
    window_.Close();
    return choice;
}

oDataRepair::Choice oDataRepair::ClickedChoice() {
    // If several buttons report a click in one frame, Delete goes before Check and Check before
    // Close.
    if (deleteButton_.Clicked()) return Choice::Delete;
    if (checkButton_.Clicked()) return Choice::Check;
    return closeButton_.Clicked() ? Choice::Close : Choice::None;
}

bool oDataRepair::DoCheck() {
    if (WhileShowing("/stext/sys_955.txt", FS_CheckPackFile)) {
        infoDialog_.DoDialog("/stext/sys_956.txt");
        return false;
    }
    // A pack that fails the check is deleted after this message, without a further yes or no.
    askDialog_.DoDialog("/stext/sys_957.txt");
    return DoDelete();
}

bool oDataRepair::DoDelete() {
    // Success means that the file could be opened for creation, which is what empties it.
    if (!WhileShowing("/stext/sys_959.txt", EmptyPackFile)) {
        infoDialog_.DoDialog(DeleteFailureText());
        return false;
    }
    infoDialog_.DoDialog("/stext/sys_960.txt");
    return true;
}

bool oDataRepair::WhileShowing(std::string_view textFile, const std::function<bool()>& work) {
    const ScopedLayer layer(LAYER_SYSTEM);
    infoDialog_.DoOpen();
    infoDialog_.DrawText(textFile);
    // The work below blocks and no frame runs during it. The notice therefore has to be drawn
    // first and given a few refreshes to reach the screen.
    RunFrame([this] { infoDialog_.Play(); });
    video.WaitVSync(kNoticeFrames);

    const bool answer = work();
    // The notice's text is cleared whether the work succeeded or not, before the caller puts up
    // its own dialog.
    font.ClearFontScreenMain();
    infoDialog_.DoClose();
    return answer;
}
