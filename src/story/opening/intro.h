#pragma once

#include <span>

#include "src/story/opening/intro_scenery.h"
#include "src/story/opening/intro_window.h"

// The drive with which a new game opens. The game state's introPart selects the half before the first
// puzzle or the half after it.
class IntroObject {
public:
    struct Part;

    IntroObject();

    void Do();

private:
    // Sets the display up, and puts it back. It frees the shared sheets, and so comes first.
    struct Stage {
        Stage();
        ~Stage();
    };

    void Do0();
    void Do1();
    void DoParts(std::span<const Part> parts);
    void DoPart(const Part& part);
    void DoShakeScreen();

    Stage stage_;
    IntroScenery scenery_;
    IntroWindow window_{scenery_};
    bool fadedIn_ = false;  // the main screen
};
