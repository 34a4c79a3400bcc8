#pragma once

#include "src/text/rubi.h"
#include "src/widgets/button.h"
#include "src/widgets/menu_scene.h"

// Twenty of the story's pictures, each with a title and a few words.
class ArtModeObject {
public:
    ArtModeObject();

    void Do();

private:
    void DrawAll();
    bool Choose();
    // Pictures count from 1.
    void Load(int picture);

    MenuScene scene_;
    oButtonObject backButton_;
    oButtonObject previousButton_;
    oButtonObject nextButton_;
    AnimationShellObject numberSprite_{"artmode_num.spr"};
    int picture_ = 1;
    CRubi rubi_;
};
