#pragma once

#include "platform/display/texture.h"
#include "src/puzzle/memo/memo_history.h"
#include "src/puzzle/memo/memo_tool_bar.h"
#include "src/widgets/button.h"
#include "src/widgets/dialog.h"

// The drawing pad that slides over the whole screen.
class oMemoObject {
public:
    enum class Kind {
        Temporary,   // a puzzle's: translucent, and gone with the attempt
        Persistent,  // the bag's: its drawing is part of the game state
    };

    explicit oMemoObject(Kind kind);
    ~oMemoObject();

    // Runs the pad, on the system layer, until the player closes it.
    void Process();

private:
    // From 0, away, to 1, in place.
    void Draw(float shown);
    void DrawButtons(int y, bool process);
    bool HandleInput();
    void HandleTouch();
    void AskToClear();
    void ProcessTool();
    void DrawStroke(uint8_t color);
    // The canvas, about to change.
    MemoCanvas& Edit();

    Kind kind_;
    MemoHistory history_;
    Texture texture_;
    std::vector<uint8_t> image_;
    bool dirty_ = true;
    MemoToolBar tools_;
    oButtonObject closeButton_;
    oButtonObject undoButton_;
    oButtonObject redoButton_;
    oDialogObject dialog_{DialogSize::Small};
};
