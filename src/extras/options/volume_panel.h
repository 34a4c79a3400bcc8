#pragma once

#include <array>

#include "platform/sound.h"
#include "src/widgets/dialog.h"

// The volumes of the music and of the effects. A change is heard at once, and saved on leaving.
class VolumePanel {
public:
    VolumePanel();

    void Do();

private:
    struct Channel {
        oButtonObject upButton;
        oButtonObject downButton;
    };

    // One frame; true when the player is done.
    bool Process();
    void ProcessChannel(VolumeType type);

    oDialogObject volumeDialog_;
    AnimationShellObject segment_;
    std::array<Channel, kVolumeTypeCount> channels_;
    oButtonObject okButton_;
    oButtonObject defaultButton_;
};
