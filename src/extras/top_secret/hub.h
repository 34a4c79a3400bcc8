#pragma once

#include "src/fixed_vector.h"
#include "src/state/game_mode.h"
#include "src/widgets/button.h"
#include "src/widgets/menu_scene.h"

// The top-secret menu, which leads to the special event and the three galleries.
class TopSecretObject {
public:
    TopSecretObject();

    void Do();

private:
    void DrawAll();
    bool Choose();

    MenuScene scene_;
    FixedVector<oButtonObject, 4> buttons_;
    oButtonObject backButton_;
    Mode choice_ = Mode::OmakeMode;
};
