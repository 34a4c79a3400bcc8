#pragma once

#include "src/fixed_vector.h"
#include "src/widgets/button.h"
#include "src/widgets/menu_scene.h"

// What the title's extra button opens: the puzzle lists, the bonus menu, the charms and the privileges.
class SecretMenuObject {
public:
    SecretMenuObject();

    void Do();

private:
    void DrawAll();
    bool Choose();

    MenuScene scene_;
    oButtonObject backButton_;
    FixedVector<oButtonObject, 6> buttons_;
    AnimationShellObject frame_;
};
