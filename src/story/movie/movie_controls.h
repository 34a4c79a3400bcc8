#pragma once

#include "src/widgets/button.h"
#include "src/widgets/dialog.h"

// The buttons that a touch brings up over a movie: one rotates the picture, the other offers to skip it.
class MovieControls {
public:
    explicit MovieControls(bool skipAllowed);

    // In every frame, with the logical area that the view shows. True when the player has chosen to skip.
    bool Process(Rect view);

private:
    void ProcessButtons(Rect view);
    void ShowRotation();
    // Pauses the movie and its music for as long as the question stands.
    bool ConfirmSkip();
    bool AskToSkip();

    oButtonObject skipButton_;
    oButtonObject rotateButton_;
    int shownFrames_ = 0;  // until the buttons hide
    oDialogObject question_{DialogSize::Small};
    oButtonObject yesButton_;
    oButtonObject noButton_;
};
