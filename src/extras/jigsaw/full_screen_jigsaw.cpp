/*
 * Puts the shared jigsaw table on one tall screen with a back button. The table is loaded on entry
 * and saved on leaving, whether the player goes back or has just finished the picture.
 */
#include "src/extras/jigsaw/full_screen_jigsaw.h"

#include "src/core.h"
#include "src/extras/named_button.h"

namespace {

constexpr int kBackButtonX = 529;
constexpr int kBackButtonRise = 42;

}  // namespace

// view_ is the first member, so the tall view is set before the scene and the button's height are
// worked out, and is undone after they are gone.
JigsawObject::JigsawObject()
    : scene_({kOverlayJigsaw, "jigsaw_bg.bgx", ""}),
      backButton_(NamedButton(ButtonNames::OffOn("back"),
                              {.at = {kBackButtonX, GetUnderScreen(kMainScreen) - kBackButtonRise},
                               .sheet = "jigsaw_sub_back.spr",
                               .clickSound = kSoundCancel,
                               .backKey = true})) {
    table_.LoadData();
    sound.LoadOtherGroup(kSoundsOfMenus);
    systemData->newJigsawMark = false;
}

void JigsawObject::Do() {
    scene_.Run([this] { DrawAll(); }, [this] { return HandleInput(); });
    scene_.Close();
}

void JigsawObject::DrawAll() {
    backButton_.Process();
    table_.Draw();
}

bool JigsawObject::HandleInput() {
    table_.Process();
    // Once the final event has been viewed, a complete picture no longer ends the screen by
    // itself.
    const bool finished = table_.IsCompleted() && !systemData->EventViewed(kEventJigsawFinished);
    if (!finished && !backButton_.Clicked()) return false;

    table_.SaveData();
    if (finished) CelebrateJigsaw([this] { DrawAll(); });
    return true;
}
