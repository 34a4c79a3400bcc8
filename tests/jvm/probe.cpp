// A game that calls every bridge. It checks what comes back; BridgeTest.java checks what arrives.
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <source_location>
#include <vector>

#include "platform/bridges/account.h"
#include "platform/bridges/movie.h"
#include "platform/bridges/png.h"
#include "platform/bridges/storage.h"
#include "platform/bridges/tag_reader.h"
#include "platform/bridges/ui.h"
#include "platform/display/view.h"
#include "platform/files/data_pack.h"
#include "platform/files/file_system.h"
#include "platform/game_thread.h"

namespace {

// More than the local references that a machine allows a thread without a warning.
constexpr int kManyCalls = 100;

// The default argument is evaluated where Expect is called, so the message names the line of the
// failed check and not this one.
void Expect(bool condition, std::source_location where = std::source_location::current()) {
    if (condition) return;
    std::fprintf(stderr, "%s:%u: wrong answer from the activity\n", where.file_name(), where.line());
    // Ends the process at once, without destructors or exit handlers, which could wait for threads
    // that are still running.
    std::_Exit(EXIT_FAILURE);
}

// For the bridges that write their text into a Path given as the first argument; the others follow
// it.
template <typename Bridge, typename... Arguments>
Path TextOf(Bridge bridge, Arguments... arguments) {
    Path text;
    bridge(text, arguments...);
    return text;
}

void CallUserInterface() {
    Expect(TextOf(OS_GetAppVersion) == "1.2.3");
    // The second character lies beyond 16 bits, so it is four bytes here and a pair of chars in
    // Java.
    UI_StartEditText("é\U0001F600", 8);
    Expect(!UI_GetEditState());
    Expect(TextOf(UI_GetEditText) == "あ\U0001F600\uFFFD\uFFFD");
    UI_StartWebView("page.html", {64, 10, 640, 500});
    UI_EndWebView();
    UI_OpenBrowser("https://example.com");
    // Not valid UTF-8: among other things a stray 0xFF, a character cut short before the "z" and
    // half of a surrogate pair.
    UI_ShowToast("a\xFF\xE3\x81z\xF8\x88\xED\xA0\x80");
    UI_SetIdleTimerDisabled(true);
}

void CallStorage() {
    Expect(CARD_GetFileName("name").view().ends_with("/name"));
    CARD_CreateDirectory("folder");
    // More than 32 bits can hold, so a narrowed result would show.
    Expect(CARD_GetAvailableBytes() == 5'000'000'000);
    PERMISSION_StartCheck();
    Expect(PERMISSION_GetState() == kPermissionGranted);
    // 255 does not fit Java's signed byte and has to arrive as -1; the other 18 bytes are zero.
    DL_Start("key", std::array<uint8_t, 20>{1, 255});
    // Each getter has a number of its own, here and below, so a bridge that calls the wrong method
    // is caught.
    Expect(DL_GetState() == 11 && DL_GetTotalSize() == 12 && DL_GetDownloadSize() == 13);
    DL_End();
    Expect(FS_OpenPackFile());
}

void CallTagReaders() {
    std::array<uint8_t, 4> data{};
    NFC_Init();
    Expect(NFC_CheckSupported() && NFC_Start("unused") && NFC_GetState() == 21);
    // 0xFC is negative as a Java byte and must come back unsigned.
    Expect(NFC_GetData(data) == 4 && data[3] == 0xFC);
    NFC_End();
    NFC_Release();

    // This one throws.
    Expect(!K7TOUCH_Start());
    // An exception left pending would spoil the next calls into Java, so these show that it was
    // cleared. A failed start reads as false, and missing data as a length of 0.
    Expect(K7TOUCH_GetState() == 22 && K7TOUCH_GetData(data) == 0);
    K7TOUCH_End();
}

void CallAccountService() {
    K7iD_Init("auth", "api", "save", "key", "1.0.0");
    K7iD_SetUdkey("device");
    K7iD_NeedSignature(false);
    K7iD_SetWebViewCloseButtonText("Close");
    // The chain stops at the first false, so every request has to succeed for the later ones to be
    // made at all.
    Expect(K7iD_Login() && K7iD_StartAutoLinkDevice() && K7iD_CreateGdkey(true) && K7iD_K7iDStatus("game"));
    Expect(K7iD_UploadCloudSave("game", "text") && K7iD_DownloadCloudSave("game"));
    Expect(K7iD_IsEndRequest() && K7iD_GetLastStatusCode() == 31 && TextOf(K7iD_GetUdkey) == "udkey");
    Expect(K7iD_GetUdkeyCount() == 32 && K7iD_GetGdkeysCount(1) == 33 &&
           TextOf(K7iD_GetGdkey, 1, 2) == "gdkey");
    Expect(K7iD_IsLinkedAccount() && K7iD_GetK7iDStatusCode() == 34);
    Expect(TextOf(K7iD_GetCloudSaveData) == "cloud" && TextOf(K7iD_GetRequestVersion).empty());
}

void PlayMovies() {
    // One movie is a file of its own and the other lies within the pack.
    for (const char* path : {"/loose.mp4", "/packed.mp4"}) {
        Expect(MO_PlayMovie(path));
        OS_WaitVBlankIntr();
        MO_StopMovie();
    }
    MO_PauseMovie(true);
    MO_SetVolume(0.25f);
    Expect(!MO_GetState() && std::abs(MO_GetPosition() - 1.5f) < 1e-5f);
}

void DecodePictures() {
    // All rounds run within a single step, so local references that a bridge left behind would
    // pile up here.
    for (int i = 0; i < kManyCalls; ++i) {
        FSFile file;
        Expect(FS_OpenFile(&file, "/dot.png"));
        std::vector<uint8_t> bytes(FS_GetLength(&file));
        FS_ReadFile(&file, bytes);
        const std::optional<RgbaImage> image = GL_LoadPNG(bytes);
        // The colour must not be multiplied by its alpha on the way: 0x11 at alpha 0x80 would then
        // come back as about 9.
        Expect(image && image->rgba == std::vector<uint8_t>{0x11, 0x22, 0x33, 0x80});
    }
}

}  // namespace

void GameMain() {
    GX_SetViewSize(kMainScreen, {640, 1136, 768, 1136, 640, 1136});
    // Each step gets a frame of its own, and leaving comes last because nothing after it can be
    // relied on to run.
    for (const auto step : {CallUserInterface, CallStorage, CallTagReaders, CallAccountService, PlayMovies,
                            DecodePictures, UI_ExitApp}) {
        step();
        OS_WaitVBlankIntr();
    }
    // GameMain does not return after asking to leave; it goes on giving up its frames until the
    // process ends.
    for (;;) OS_WaitVBlankIntr();
}
