#pragma once

#include "src/graphics/animation_shell.h"

// Shows the icon for that many of its frames; for a negative number, until it is set to 0.
void SetAutoSaveIcon(int frames);

// The little walker that tells of an automatic save.
class oAutoSaveIconObject {
public:
    oAutoSaveIconObject();

    void Process();

private:
    AnimationShellObject picture_{"save_effect.spr"};
    int labelAnimation_ = 0;
    int walkerAnimation_ = 0;
    int frameCount_ = 0;
};
