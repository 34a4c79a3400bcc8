#pragma once

#include <array>
#include <optional>

#include "src/widgets/button.h"
#include "src/widgets/slot_list.h"

// The list of the three save slots. Its owner runs the loop.
class SaveScreenObject {
public:
    SaveScreenObject();

    // One frame of the list, which also processes the back button.
    void DrawAll();

    // Processes the slots' touch areas, and answers the slot that was clicked.
    std::optional<int> ProcessSlots();

    oButtonObject backButton;
    bool showBack = true;

private:
    SlotFigures figures_;
    AnimationShellObject slotMark_;  // beside the slot of the game in play
    std::array<AnimationShellObject, kPlayerSlots> autoIcons_;
    std::array<oButtonObject, kPlayerSlots> slotButtons_;
};

// The slots' boxes, for this frame.
void axDrawSaveScreen();

// The slots' names and places, which replace what is on the main canvas.
void axDrawSaveScreenText();
