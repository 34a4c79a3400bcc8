/*
 * Runs the top-secret menu until an entry or the back button is clicked, then hands the result to
 * systemData->GameMode. The constructor makes one button per row of kEntries, in the same order,
 * and Choose relies on that order when it turns the index of a clicked button into a mode.
 */
#include "src/extras/top_secret/hub.h"

#include "src/core.h"

namespace {

struct Entry {
    Point2D at;
    std::string_view animation;
    Mode mode;
};

// buttons_ holds four, so a fifth row would silently get no button unless that table grows too.
constexpr Entry kEntries[] = {
    {{192, 64}, "7", Mode::Event},
    {{392, 64}, "8", Mode::TopSecretCharaMode},
    {{192, 268}, "9", Mode::TopSecretExplainMode},
    {{392, 268}, "10", Mode::TopSecretConfigMode},
};

}  // namespace

TopSecretObject::TopSecretObject()
    : scene_({kOverlayTopSecret, "topsec_top.bgx", "topsec_top_sub.bgx"}),
      backButton_(BackButton(BackButtonPlace())) {
    for (const Entry& entry : kEntries) {
        buttons_.Add(ButtonSetup{.at = entry.at,
                                 .sheet = "omake_mode.spr",
                                 .animation = entry.animation,
                                 .alwaysDraw = true,
                                 .pressedOffset = {4, 4},
                                 .clickSound = kSoundDecide});
    }
    MenuScene::PlayMenuMusic();
}

void TopSecretObject::Do() {
    scene_.Run([this] { DrawAll(); }, [this] { return Choose(); });
    scene_.Close();

    if (choice_ == Mode::Event) systemData->SetCurrentEvent(kEventTopSecret);
    systemData->GameMode = choice_;
}

void TopSecretObject::DrawAll() {
    for (oButtonObject& button : buttons_) button.Process();
    backButton_.Process();
}

bool TopSecretObject::Choose() {
    const std::optional<int> clicked = FirstClicked(buttons_);
    // A click on the back button alone leaves choice_ at OmakeMode.
    if (clicked) choice_ = kEntries[*clicked].mode;
    return clicked || backButton_.Clicked();
}
