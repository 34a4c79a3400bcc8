#pragma once

#include <array>

#include "src/text/rubi.h"
#include "src/widgets/button.h"
#include "src/widgets/menu_scene.h"

// Plays the lines of the opening's drive again, from one list for each of the two speakers.
class VoiceModeObject {
public:
    struct Speaker;

    VoiceModeObject();

    void Do();

private:
    struct Panel {
        explicit Panel(const Speaker& who);

        const Speaker& speaker;
        oButtonObject playButton;
        oButtonObject previousButton;
        oButtonObject nextButton;
        int line = 0;  // in the speaker's list
    };

    void DrawAll();
    bool Choose();
    static void Play(const Panel& panel);
    void Step(Panel& panel, int step);
    void DrawText();

    MenuScene scene_;
    oButtonObject backButton_;
    std::array<Panel, 2> panels_;
    CRubi rubi_;
};
