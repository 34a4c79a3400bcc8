/*
 * Offers the bonus modes as buttons and leaves with the chosen one in `systemData->GameMode`. The
 * buttons are made in the order of kEntries, so one index finds a button, the carots it needs and
 * its mode.
 */
#include "src/extras/bonus/bonus_menu.h"

#include "src/core.h"
#include "src/extras/bonus/option_button.h"

namespace {

struct Entry {
    Point2D at;
    Mode mode;
    // Empty for an entry that needs no carots.
    std::optional<int> carotsNeeded;
};

constexpr Entry kEntries[] = {
    {{89, 59}, Mode::ChrViewMode, 2500},     {{294, 59}, Mode::ArtMode, 2700},
    {{496, 59}, Mode::MusicMode, 2900},      {{89, 266}, Mode::VoiceMode, 3100},
    {{294, 266}, Mode::MovieViewMode, 3500}, {{496, 266}, Mode::TopSecretTopMode, std::nullopt},
};

}  // namespace

OmakeModeObject::OmakeModeObject()
    : scene_({kOverlayBonusMenu, "omake_mode.bgx", "omake_mode_sub.bgx"}),
      backButton_(BackButton(BackButtonPlace())) {
    for (const Entry& entry : kEntries) {
        // The size is read before the button is added, so the animations run from 1 to 6.
        buttons_.Add(OptionButton({.at = entry.at,
                                   .sheet = "omake_mode.spr",
                                   .animation = buttons_.size() + 1,
                                   .clickSound = kSoundDecide}));
    }
    MenuScene::PlayMenuMusic();
}

void OmakeModeObject::Do() {
    scene_.Run([this] { DrawAll(); }, [this] { return Choose(); });
    scene_.Close();
}

void OmakeModeObject::DrawAll() {
    for (int index = 0; index < buttons_.size(); ++index) {
        const std::optional<int> needed = kEntries[index].carotsNeeded;
        // Reaching the number is enough: 2700 carots show the first two viewers, besides the last
        // entry. Choose does not compare carots again.
        if (!needed || systemData->carotTotal >= *needed) buttons_[index].Process();
    }
    backButton_.Process();
}

bool OmakeModeObject::Choose() {
    const std::optional<int> clicked = FirstClicked(buttons_);
    if (!clicked && !backButton_.Clicked()) return false;
    systemData->GameMode = clicked ? kEntries[*clicked].mode : Mode::SecretMenu;
    return true;
}
