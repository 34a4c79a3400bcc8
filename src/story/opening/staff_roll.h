#pragma once

#include "src/graphics/animation_shell.h"
#include "src/graphics/animation_shell_obj.h"
#include "src/story/opening/credit_pages.h"
#include "src/story/opening/credit_slides.h"

// The end of the story: the credits, the last movie and the closing picture. It leaves the mode at Reset.
class StaffRollObject {
public:
    StaffRollObject();
    ~StaffRollObject();

    void Do();

private:
    void Roll();
    void ShowEndPicture();
    void DoStage2();
    void ShowClosingPicture();

    // Starts the roll's music, a while after the ending's has run out.
    void FrameProcess();
    // The sub screen's wallpaper.
    void DrawAll();

    CreditPages pages_;
    CreditSlides slides_;
    int musicDelay_ = 120;  // calls of FrameProcess; 0 once the music has started
    AnimationShellObject endPicture_;
    AnimationShellOBJObject tile_;
};
