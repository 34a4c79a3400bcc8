#pragma once

#include "src/fixed_vector.h"
#include "src/graphics/animation_shell_obj.h"
#include "src/text/rubi.h"
#include "src/widgets/button.h"
#include "src/widgets/menu_scene.h"

// The bag's ten mysteries. Flags say which the player has met, and which have been explained.
class InfoModeObject {
public:
    InfoModeObject();

    void Do();

private:
    void DrawAll();
    bool Choose();
    // Entries count from 0.
    void Load(int entry);

    MenuScene scene_;
    oButtonObject backButton_;
    FixedVector<oButtonObject, 10> buttons_;
    AnimationShellObject newSprite_{"new_button.spr"};
    AnimationShellOBJObject hintSprite_;
    bool showHint_ = true;
    CRubi rubi_;
};
