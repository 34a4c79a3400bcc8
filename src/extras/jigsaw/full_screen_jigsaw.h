#pragma once

#include "src/extras/jigsaw/jigsaw_table.h"
#include "src/widgets/button.h"
#include "src/widgets/menu_scene.h"

// The jigsaw side story on one tall screen.
class JigsawObject {
public:
    JigsawObject();

    void Do();

private:
    struct FullScreenView {
        FullScreenView() { video.SetFullscreenViewSize(); }
        ~FullScreenView() { video.SetViewSize(); }
    };

    void DrawAll();
    // True when the screen is to end.
    bool HandleInput();

    FullScreenView view_;
    MenuScene scene_;
    oButtonObject backButton_;
    JigsawTable table_;
};
