/*
 * Sees to the storage permission, the data pack and the save check at startup. The permission
 * comes before the first attempt to open the pack, and a download is tried only when that attempt
 * fails.
 */
#include "platform/bridges/storage.h"
#include "platform/bridges/ui.h"
#include "platform/files/data_pack.h"
#include "platform/settings.h"
#include "src/core.h"
#include "src/extras/download/download.h"
#include "src/flow/reset.h"
#include "src/widgets/dialog.h"

namespace {

// After a refusal this waits until the activity ends the process.
void WaitForPermission() {
    oDialogObject dialog(DialogSize::Small);
    PERMISSION_StartCheck();
    for (;;) {
        systemDS.PreFrameProcess();
        // Read once in each frame, so that both tests below judge the same answer.
        const int state = PERMISSION_GetState();
        if (state == kPermissionGranted) return;
        video.VSyncProcess();
        if (state == kPermissionRefused) {
            dialog.DoDialog("/stext/sys_112.txt");
            UI_ExitApp();
        }
    }
}

}  // namespace

void axDoSaveDataCheck() {
    // An intact index returns here, with no notice and no write.
    if (systemData->saveIndex.CheckCRC()) return;

    RunFrame([] { bgManager.LoadBGXCache("save_corrupt.bgx"); });
    draw.FadeInOnlyMain();
    video.WaitPenTouch();
    draw.FadeOutOnlyMain();
    systemData->saveIndex.Save();
}

bool DoStartupStage() {
    WaitForPermission();
    if (FS_OpenPackFile()) return true;

    if (!oDownloadObject().DoDownloadExpansion(settings::kStoreKey, settings::kStoreSalt)) UI_ExitApp();
    // The answer is that of this second opening, not of the download.
    return FS_OpenPackFile();
}
