#pragma once

#include <array>
#include <optional>

#include "src/state/save_header.h"
#include "src/widgets/button.h"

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
    void DrawSlot(int slot);
    void drawMiniNum(Point2D at, int value, int digits, bool leadingZeros);

    AnimationShellObject numbers_;
    AnimationShellObject slotMark_;
    std::array<AnimationShellObject, kPlayerSlots> autoIcons_;
    std::array<oButtonObject, kPlayerSlots> slotButtons_;
};

// The slots' boxes, for this frame.
void axDrawSaveScreen();

// The slots' names and places, which replace what is on the main canvas.
void axDrawSaveScreenText();
