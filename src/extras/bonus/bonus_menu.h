#pragma once

#include "src/extras/extras_scene.h"
#include "src/fixed_vector.h"
#include "src/widgets/button.h"

// The bonus menu, whose five viewers open one by one as the player's carots grow.
class OmakeModeObject {
public:
    OmakeModeObject();

    void Do();

private:
    void DrawAll();
    bool Choose();

    ExtrasScene scene_;
    oButtonObject backButton_;
    FixedVector<oButtonObject, 6> buttons_;
};
