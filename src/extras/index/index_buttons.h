// The two buttons that the index and the weekly list have beside their arrows.
#pragma once

#include "src/extras/list/kinetic_list.h"
#include "src/sound/sound_ids.h"

inline oButtonObject IndexPlayButton() {
    constexpr int kX = 284;
    return ListButton(kX, "pazzle", kSoundDecide);
}

inline oButtonObject IndexCloseButton() {
    constexpr int kX = 521;
    constexpr int kSoundClose = 21;
    return ListButton(kX, "close", kSoundClose, true);
}
