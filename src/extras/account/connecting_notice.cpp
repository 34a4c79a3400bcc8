/*
 * Shows a box, a spinner and a text while a request to the account service is pending, one frame
 * for each check that finds it unfinished.
 */
#include "src/extras/account/connecting_notice.h"

#include "platform/bridges/account.h"
#include "src/core.h"

namespace {

// From the middle of the box.
constexpr int kSpinnerY = -92;
constexpr int kTextY = 102;

}  // namespace

ConnectingNotice::ConnectingNotice() : spinner_("server_connect.spr", {0, GetDialogY() + kSpinnerY}) {
    spinner_.CenterX();
    CRubi rubi;
    font.StringScreenCenter(ReadText("/stext/sys_900.txt"), {.y = GetDialogY() + kTextY, .rubi = &rubi});
}

ConnectingNotice::~ConnectingNotice() {
    // The members are destroyed after this body, so the text is cleared while `layer_` is still in
    // force.
    font.ClearFontScreenMain();
    systemDS.PreFrameProcess();
}

void ConnectingNotice::ShowFrame() {
    RunFrame([this] {
        box_.Play();
        spinner_.Play();
    });
}

bool ConnectingNotice::Await(bool started) {
    // A request that was not started shows no frame and counts as failed.
    return started && AwaitRequest([this] { ShowFrame(); });
}

bool AwaitRequest(const std::function<void()>& endFrame) {
    while (!K7iD_IsEndRequest()) endFrame();
    return K7iD_GetLastStatusCode() == 0;
}
