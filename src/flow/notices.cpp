/*
 * Shows messages that take over the whole screen: two pages of explanation before the opening, and
 * a notice while a bonus mode's changes are saved. Both clear the screen, switch to the
 * full-screen view, write their text once to the font screen and then play the window animations
 * on each frame. The first frame is drawn before the fade-in, so that the fade uncovers a finished
 * page. CloseFullScreen fades out and sets the normal view again.
 */
#include "src/flow/notices.h"

#include "src/core.h"

namespace {

constexpr Point2D kMessageWindowAt = {112, 480};
constexpr int kMessageY = 562;
constexpr int kMessageWidth = 500;
constexpr Point2D kMessageCursorAt = {588, 632};
constexpr Point2D kMovieWindowAt = {68, 376};
constexpr int kMovieTextY = 564;
constexpr Point2D kMovieCursorAt = {660, 732};
constexpr int kLineGap = 10;
constexpr int kSavedFrames = 60;

void OpenFullScreen() {
    video.ClearAll();
    video.SetFullscreenViewSize();
}

// Fades out first, so that the blend, window and view changes happen out of sight. It also hides
// the window that only the explanation shows, which lets both notices share it.
void CloseFullScreen() {
    draw.FadeOutOnly();
    video.DisableAlphaBlend();
    GXS_SetVisibleWnd(false);
    video.SetViewSize();
    font.ClearFontScreen();
}

// Goes through the shared TmpStr, so whatever the buffer held before is overwritten.
void WriteMessage(std::string_view file, int y) {
    CRubi rubi;
    ReplaceText(TmpStr, ReadText(file));
    font.StringScreenCenter(TmpStr, {.y = y, .extra = kLineGap, .rubi = &rubi});
}

// Expects a faded-out screen with the text already written, and returns on a tap or A with the
// page still showing. The caller does the fade-out.
void ShowPage(AnimationShellObject& window, AnimationShellObject& cursor) {
    const auto drawPage = [&] {
        window.Play();
        cursor.Play();
    };
    RunFrame(drawPage);
    draw.FadeInOnly();
    RunFramesUntil(TappedOrA, drawPage);
}

}  // namespace

void DoSupplementaryExplanation() {
    const ScopedOverlay overlay(kOverlayNone);
    draw.FadeOutOnly();
    OpenFullScreen();
    G2S_SetWnd0InsidePlane(kMaskBG2 | kMaskBG3 | kMaskSprites);
    G2S_SetWndOutsidePlane(kMaskBG2 | kMaskBG3);
    GXS_SetVisibleWnd(true);

    AnimationShellObject messageWindow("prize_window.spr", kMessageWindowAt);
    AnimationShellObject movieWindow("movie.spr", kMovieWindowAt, "movie_window");
    AnimationShellObject cursor("cursor_wait.spr", kMessageCursorAt, "touch");
    messageWindow.CenterX();
    movieWindow.CenterX();

    {
        // Narrows the wrapping for the first page only. The block ends before the second text is
        // written, so that one wraps at the earlier width.
        const ScopedValue narrow(font.wrapWidth, kMessageWidth);
        WriteMessage("/stext/sys_206.txt", kMessageY);
    }
    ShowPage(messageWindow, cursor);

    draw.FadeOutOnly();
    // Changed between the two fades, while nothing can be seen. The cursor object is used again
    // and only moved, from (588, 632) to (660, 732).
    GX_SetViewRotate(kMainScreen, false);
    cursor.Position(kMovieCursorAt);
    font.ClearFontScreen();
    WriteMessage("/stext/sys_207.txt", kMovieTextY);
    ShowPage(movieWindow, cursor);

    CloseFullScreen();
}

void DoAutoSaveDialogForSecretMode() {
    // Reads and clears the request in one step, so one request gives one notice. It stays cleared
    // even if the save below fails.
    if (!std::exchange(systemData->secretAutoSavePending, false)) return;

    const ScopedOverlay overlay(kOverlayNone);
    OpenFullScreen();
    SetPriorities(kMainScreen, {.bg0 = 1, .bg1 = 0, .bg2 = 2, .bg3 = 3});
    G2_SetBlendAlpha(kMaskBG0, kMaskBG1 | kMaskBG3, 15, 15);

    AnimationShellObject window("prize_window.spr", kMessageWindowAt);
    const auto drawWindow = [&] { window.Play(); };
    WriteMessage("/stext/sys_107.txt", kMessageY);
    // Unlike ShowPage, nothing here waits for the player.
    RunFrame(drawWindow);
    draw.FadeInOnly();

    // A successful save plays its sound and keeps the notice up for 60 more frames. On failure
    // both are skipped and the screen closes at once.
    if (systemData->DoSave(systemData->saveIndex.cSlot, false)) {
        sound.PlaySound(kSoundSave);
        RunFrames(kSavedFrames, drawWindow);
    }
    CloseFullScreen();
}
