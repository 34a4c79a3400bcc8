#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "src/widgets/dialog.h"

// Fetches the data pack from the store, behind a progress bar.
class oDownloadObject {
public:
    oDownloadObject();

    // Asks first. Answers whether a pack that passed its check is in place.
    bool DoDownloadExpansion(std::string_view storeKey, std::span<const uint8_t, 20> salt);

private:
    bool MayStart();
    // Tries for as long as the player wants to.
    bool Download(std::string_view storeKey, std::span<const uint8_t, 20> salt);
    // True when it has finished, false when it was given up.
    bool FollowAttempt(std::string_view progressFormat);
    void DrawProgress(int64_t done, int64_t total, std::string_view progressFormat);

    oDialogObject askDialog_{DialogSize::Large};
    oDialogObject errorDialog_{DialogSize::Medium};
    oDialogObject infoDialog_{DialogSize::Small};
    AnimationShellObject barFrame_;
    AnimationShellObject bar_;
};
