/*
 * Runs the practice screen from its fade-in to its fade-out. The constructor loads the pictures
 * and sounds, and Do() then loops over the stick, the two lines of text and the OK button until
 * the button is clicked or the game is reset.
 */
#include "src/puzzle/match/match_tutorial.h"

#include "src/core.h"

namespace {

constexpr Rect kOkArea = {64, 474, 640, 50};
constexpr Point2D kUpperLineAt = {126, 66};
constexpr Point2D kLowerLineAt = {224, 469};

constexpr int kSoundsOfMatchTutorial = 9;

}  // namespace

qMatchTutorialObject::qMatchTutorialObject()
    : okButton_(kOkArea, kSoundClick),
      upperLine_("mtut_mes.spr", kUpperLineAt, 1),
      lowerLine_("mtut_mes.spr", kLowerLineAt, 2) {
    lowerLine_.CenterX();
    bgManager.LoadBGXCache("mtut_bottom.bgx");
    bgManager.LoadSubBGXCache("mtut_top.bgx");
    sound.LoadOtherGroup(kSoundsOfMatchTutorial);
    sound.FadeOutStream();
}

void qMatchTutorialObject::Do() {
    // Draws without processing, so that there is a picture to fade in while the stick and the
    // button do not yet respond.
    RunFrame([this] {
        DrawInstructions();
        stick_.Draw();
    });
    draw.FadeInOnly();
    RunFramesUntil([this] { return okButton_.Clicked() || ResetGame(); },
                   [this] {
                       // Moved before it is drawn, so the stick shows where the pen is in this
                       // frame.
                       stick_.Process();
                       stick_.Draw();
                       DrawInstructions();
                       okButton_.Process();
                   });
    draw.FadeOutOnly();
}

void qMatchTutorialObject::DrawInstructions() {
    upperLine_.Play();
    lowerLine_.Play();
}
