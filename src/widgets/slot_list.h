// The look of the three player slots of a save index, wherever they are listed.
#pragma once

#include "src/common.h"
#include "src/graphics/animation_shell.h"
#include "src/state/save_header.h"

struct SlotColors {
    Rgb555 name = kBlack;
    Rgb555 rule = kBlack;
    Rgb555 place = kBlack;
    Rgb555 empty = kBlack;
};
inline constexpr SlotColors kWarmSlots = {rgb16(248, 200, 88), rgb16(49, 28, 16), rgb16(255, 251, 231),
                                          rgb16(185, 185, 170)};

struct SlotList {
    // From a place in the first slot of a list at the top of the screen to the same place in `slot`.
    Point2D Shift(int slot) const;
    // For this frame.
    void DrawBoxes() const;
    // Adds the names and the places to the main canvas.
    void WriteTexts() const;

    const SaveHeader& index;
    int top = 0;
    SlotColors colors = kWarmSlots;
};

// The marks, the play times and the puzzle counts beside the boxes.
class SlotFigures {
public:
    // Slot by slot: its clear mark, what `marks` draws beside it, its play time and its counts.
    template <typename Marks>
    void Draw(const SlotList& list, Marks&& marks) {
        for (int slot = 0; slot < kPlayerSlots; ++slot) {
            DrawClearMark(list, slot);
            marks(slot);
            DrawFigures(list, slot);
        }
    }
    // With the icon of an automatic copy as the only mark.
    void Draw(const SlotList& list, AnimationShellObject& autoIcon) {
        Draw(list, [&](int slot) { PlayAutoIcon(list, slot, autoIcon); });
    }

    // When the slot's automatic copy is in use too.
    static void PlayAutoIcon(const SlotList& list, int slot, AnimationShellObject& icon);

private:
    void DrawClearMark(const SlotList& list, int slot);
    void DrawFigures(const SlotList& list, int slot);
    void drawMiniNum(Point2D at, int value, int digits, bool leadingZeros);

    AnimationShellObject numbers_{"file_numbers.spr"};
};
