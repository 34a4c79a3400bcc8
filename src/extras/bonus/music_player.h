#pragma once

#include "src/fixed_vector.h"
#include "src/graphics/animation_shell_obj.h"
#include "src/text/rubi.h"
#include "src/widgets/button.h"
#include "src/widgets/menu_scene.h"

// Plays any of the game's music, and names it on the sub screen.
class MusicModeObject {
public:
    MusicModeObject();

    void Do();

private:
    void DrawAll();
    bool Choose();
    // Tracks count from 1.
    void SelectMusic(int track);
    void ShowTitle(int track);

    MenuScene scene_;
    oButtonObject backButton_;
    FixedVector<oButtonObject, 19> buttons_;
    std::optional<int> track_;
    AnimationShellOBJObject trackNumber_;
    CRubi rubi_;
};
