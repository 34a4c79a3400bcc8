#pragma once

#include <functional>

#include "platform/display/layer.h"
#include "src/widgets/dialog.h"

// What the player is told when the account service lets the game down.
inline constexpr std::string_view kServiceFailedText = "/stext/sys_901.txt";

// The box that says "connecting", on the system layer for as long as this lives.
class ConnectingNotice {
public:
    ConnectingNotice();
    ~ConnectingNotice();

    void ShowFrame();
    // Shows frames until a request has ended, and answers whether it was started and has succeeded.
    bool Await(bool started);

private:
    oDialogObject box_{DialogSize::Medium};
    AnimationShellObject spinner_;
    ScopedLayer layer_{LAYER_SYSTEM};
};

// Calls `endFrame` until the pending request has ended, and answers whether it has succeeded.
bool AwaitRequest(const std::function<void()>& endFrame);
