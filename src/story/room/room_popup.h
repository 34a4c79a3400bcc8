#pragma once

#include <functional>

#include "src/graphics/animation_shell.h"
#include "src/story/window_motion.h"
#include "src/text/rubi.h"

// The little window that tells what the player has examined or picked up.
class RoomPopup {
public:
    RoomPopup();

    // Each runs frames, over what `drawRoom` draws, until the player has tapped the window away.
    using DrawRoom = std::function<void()>;
    void DoTextObj(int picture, int text, const DrawRoom& drawRoom);
    void DoHintCoinText(const DrawRoom& drawRoom);
    void DoSecretCoinText(int charm, const DrawRoom& drawRoom);

private:
    void Show(int text, const DrawRoom& drawRoom);
    void Write(int text);

    AnimationShellObject window_;
    AnimationShellObject picture_;
    WaitCursor cursor_;
    CRubi rubi_;
};
