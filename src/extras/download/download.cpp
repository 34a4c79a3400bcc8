/*
 * Takes the player from the question about the download to a checked pack in place. After the
 * space check, each attempt is started, polled frame by frame and, once finished, checked; a pack
 * that fails its check may be fetched again for as long as the player agrees. The polling loop
 * also draws the progress, so the bar moves only while an attempt is being followed. The three
 * dialogs are shared by all steps, and the one that asked the first question also serves as the
 * backdrop of the bar.
 */
#include "src/extras/download/download.h"

#include <algorithm>

#include "platform/bridges/storage.h"
#include "platform/bridges/ui.h"
#include "platform/files/data_pack.h"
#include "src/core.h"

namespace {

// Heights count from the middle of the dialog.
constexpr int kBarFrameY = 136;
constexpr int kBarY = 141;
constexpr int kBarX = 234;
constexpr int kBarWidth = 300;
constexpr int kWindowBottom = 1136;

constexpr int kPackMegabytes = 467;
// Slightly above 467 * 1024 * 1024 = 489'684'992, the size that the texts state.
constexpr int64_t kRequiredBytes = 490'144'948;  // more than this must be free
constexpr int kFramesBeforeCheck = 6;

// Any other state means that the download is under way.
constexpr int kDownloadFinished = 0;
constexpr int kDownloadInterrupted = 1;
constexpr int kDownloadFailed = 3;

constexpr std::string_view kRetryQuestion = "/stext/sys_818.txt";

FixedText<kTextSize> WithPackSize(std::string_view textFile) {
    return Format<kTextSize>(ReadText(textFile), kPackMegabytes);
}

// How much of `whole` the progress stands for.
int Share(int whole, int64_t done, int64_t total) {
    // With `whole` 300, 50 of 200 gives 75. A total of 0, as before the size is known, gives 0
    // rather than a division by zero. The product is taken in 64 bits, since 1000 times the size
    // of a pack does not fit an int.
    return total > 0 ? static_cast<int>(std::clamp<int64_t>(done, 0, total) * whole / total) : 0;
}

}  // namespace

oDownloadObject::oDownloadObject()
    : barFrame_("shop_download.spr", {0, GetDialogY() + kBarFrameY}, "shop_download_0"),
      bar_("shop_download.spr", {0, GetDialogY() + kBarY}, "shop_download_1") {
    barFrame_.CenterX();
    bar_.CenterX();
}

bool oDownloadObject::DoDownloadExpansion(std::string_view storeKey, std::span<const uint8_t, 20> salt) {
    if (!MayStart()) return false;

    // Nothing returns between here and the second call, so the timer and the layer are set back
    // after a failed download too.
    UI_SetIdleTimerDisabled(true);
    GX_SetLayer(LAYER_SYSTEM);
    const bool inPlace = Download(storeKey, salt);
    DL_End();
    font.ClearFontScreenMain();
    systemDS.PreFrameProcess();
    GX_SetLayer(LAYER_GAME);
    UI_SetIdleTimerDisabled(false);

    if (inPlace) {
        sound.PlaySound(kSoundSave);
        infoDialog_.DoDialog("/stext/sys_813.txt");
    }
    return inPlace;
}

bool oDownloadObject::MayStart() {
    if (!askDialog_.DoYesNoDialog(WithPackSize("/stext/sys_811.txt"))) return false;
    if (CARD_GetAvailableBytes() > kRequiredBytes) return true;
    errorDialog_.DoDialog(WithPackSize("/stext/sys_817.txt"));
    return false;
}

bool oDownloadObject::Download(std::string_view storeKey, std::span<const uint8_t, 20> salt) {
    const FixedText<kTextSize> progressFormat = ReadText("/stext/sys_812.txt");
    do {
        DL_Start(storeKey, salt);
        // No retry question follows here: the player has either just declined one or been told of
        // the failure.
        if (!FollowAttempt(progressFormat)) return false;
        video.WaitVSync(kFramesBeforeCheck);
        if (FS_CheckPackFile()) return true;
    } while (infoDialog_.DoYesNoDialog(kRetryQuestion));
    return false;
}

bool oDownloadObject::FollowAttempt(std::string_view progressFormat) {
    for (;;) {
        const int state = DL_GetState();
        const int total = DL_GetTotalSize();
        const int done = DL_GetDownloadSize();
        // A finished attempt is drawn with the full size as its progress, so its last frame shows
        // 100.0% whatever size was last reported.
        RunFrame([&] { DrawProgress(state == kDownloadFinished ? total : done, total, progressFormat); });

        if (state == kDownloadFinished) return true;
        if (state == kDownloadInterrupted && !infoDialog_.DoYesNoDialog(kRetryQuestion)) return false;
        if (state == kDownloadFailed) {
            infoDialog_.DoDialog("/stext/sys_819.txt");
            return false;
        }
    }
}

void oDownloadObject::DrawProgress(int64_t done, int64_t total, std::string_view progressFormat) {
    askDialog_.Play();
    barFrame_.Play();

    // The window uncovers the bar from the left: half done, it ends at 234 + 150 = 384. The clip
    // flag is on for the bar alone, or the sprites drawn later would be cut as well.
    G2_SetWnd0Position(0, 0, kBarX + Share(kBarWidth, done, total), kWindowBottom);
    tBlockManager.spriteWindowClip = true;
    bar_.Play();
    tBlockManager.spriteWindowClip = false;

    const int perMille = Share(1000, done, total);
    // Two thirds is 666 per mille and reads 66.6%. The division rounds down, so 100.0% appears
    // only when everything is there.
    const Path percentage = Format("%d.%d%%", perMille / 10, perMille % 10);
    askDialog_.DrawText(Format<kTextSize>(progressFormat, percentage.view()));
}
