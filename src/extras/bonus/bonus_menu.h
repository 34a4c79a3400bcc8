#pragma once

#include "src/fixed_vector.h"
#include "src/widgets/button.h"
#include "src/widgets/menu_scene.h"

// The bonus menu, whose five viewers open one by one as the player's carots grow.
class OmakeModeObject {
public:
    OmakeModeObject();

    void Do();

private:
    void DrawAll();
    bool Choose();

    MenuScene scene_;
    oButtonObject backButton_;
    FixedVector<oButtonObject, 6> buttons_;
};
