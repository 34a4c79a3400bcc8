/*
 * Shows the bonus menu and turns a click into the next systemData->GameMode. One table gives each
 * entry its place and mode, and the constructor builds buttons_ from it in the same order, so an
 * index into one is an index into the other. Do hands DrawAll and Choose to the scene, and Choose
 * returns true once a mode is set.
 */
#include "src/extras/bonus/secret_menu.h"

#include "src/core.h"
#include "src/extras/bonus/option_button.h"

namespace {

struct Entry {
    Point2D at;
    Mode mode;
    bool framed = false;
};

constexpr Entry kEntries[] = {
    {{90, 130}, Mode::WifiJiten},          {{394, 130}, Mode::BigJiten},
    {{90, 222}, Mode::ChallengeMode},      {{394, 222}, Mode::OmakeMode},
    {{90, 314}, Mode::CharmBoxMode, true}, {{394, 314}, Mode::K7IDPrivilegeMode, true},
};

constexpr std::string_view kSheet = "secretmenu_btn.spr";
constexpr Point2D kFrameOffset = {2, 2};

// A mode without a case here is offered unconditionally.
bool Offered(Mode mode) {
    switch (mode) {
        case Mode::BigJiten: return systemData->GetSolvedNumber() > 0;
        case Mode::ChallengeMode: return systemData->BitFlag(kFlagChallengesOpen);
        case Mode::K7IDPrivilegeMode:
            return systemData->accountLoggedIn && systemData->saveIndex.loginStatus != 0;
        default: return true;
    }
}

}  // namespace

SecretMenuObject::SecretMenuObject()
    : scene_({kOverlaySecretMenu, "secretmenu_bg.bgx", "secretmenu_sub.bgx"}),
      backButton_(BackButton(BackButtonPlace())),
      frame_(kSheet, {}, "7") {
    for (const Entry& entry : kEntries) {
        // The count before Add names the animation: "1" for the first entry, "6" for the last.
        const Path name = Format("%d", buttons_.size() + 1);
        buttons_.Add(OptionButton(
            {.at = entry.at, .sheet = kSheet, .animation = name.view(), .clickSound = kSoundClick}));
    }
    MenuScene::PlayMenuMusic();
}

void SecretMenuObject::Do() {
    scene_.Run([this] { DrawAll(); }, [this] { return Choose(); });
    scene_.Close();
}

void SecretMenuObject::DrawAll() {
    backButton_.Process();
    for (int index = 0; index < buttons_.size(); ++index) {
        const Entry& entry = kEntries[index];
        // A withheld entry gets neither a frame nor a Process call, but it keeps its slot, so the
        // indices after it still match kEntries.
        if (!Offered(entry.mode)) continue;
        if (entry.framed) frame_.PlayAt(entry.at + kFrameOffset);
        buttons_[index].Process();
    }
}

bool SecretMenuObject::Choose() {
    if (backButton_.Clicked()) {
        systemData->GameMode = Mode::Title;
        return true;
    }
    const std::optional<int> clicked = FirstClicked(buttons_);
    if (!clicked) return false;

    systemData->GameMode = kEntries[*clicked].mode;
    // The charm box sets no mode when its close button is clicked, so the way back is recorded
    // here.
    if (systemData->GameMode == Mode::CharmBoxMode) systemData->nextGameMode = Mode::SecretMenu;
    return true;
}
