#pragma once

#include "platform/fixed_text.h"
#include "src/widgets/button.h"
#include "src/widgets/menu_scene.h"

// The entry of the player's name, the robot dog's name or the bonus code, by the game mode. Backing out
// changes the mode; an accepted text leaves it as it is.
class NameEntryObject {
public:
    NameEntryObject();

    void Do();

private:
    void DrawFrame(bool editing);
    void Process(bool editing);
    void DrawNameAndCursor(bool editing);
    // Handles the frame's input; true when the entry is over.
    bool Decide();
    void InputPad();
    bool BadName() const;
    void ErrorName();

    MenuScene scene_;
    FixedText<128> name_;
    AnimationShellOBJObject frame_;
    AnimationShellObject frameRight_;
    AnimationShellObject frameLeft_;
    AnimationShellObject badName_;
    oButtonObject nameBox_;
    oButtonObject okButton_;
    oButtonObject backButton_;
};
