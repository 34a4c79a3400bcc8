#pragma once

#include "src/extras/extras_scene.h"
#include "src/extras/jigsaw/jigsaw_table.h"
#include "src/widgets/button.h"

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
    ExtrasScene scene_;
    oButtonObject backButton_;
    JigsawTable table_;
};
