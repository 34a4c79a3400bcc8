#pragma once

#include "src/extras/extras_scene.h"
#include "src/fixed_vector.h"
#include "src/widgets/button.h"

// What the title's extra button opens: the puzzle lists, the bonus menu, the charms and the privileges.
class SecretMenuObject {
public:
    SecretMenuObject();

    void Do();

private:
    void DrawAll();
    bool Choose();

    ExtrasScene scene_;
    oButtonObject backButton_;
    FixedVector<oButtonObject, 6> buttons_;
    AnimationShellObject frame_;
};
