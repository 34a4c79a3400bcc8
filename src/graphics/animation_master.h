#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/display/layer.h"
#include "src/fixed_vector.h"
#include "src/graphics/sheet.h"

// Names a shared sheet until the reset that frees it, and nothing after that.
struct SheetSlot {
    Screen screen = kMainScreen;
    int index = -1;
    uint32_t generation = 0;
};

// The sheets that handles share by name, 64 for each screen. Each is read once and stays until a reset.
class AnimationMasterObject {
public:
    void Init();

    // The index is -1 when the sheet is missing or damaged, or the screen's half is full.
    SheetSlot AddAnimation(std::string_view name);
    SheetSlot AddAnimationOBJ(std::string_view name);

    // Inline, because every handle asks for every drawing.
    const SpriteSheet* Sheet(SheetSlot slot) const {
        const Half& half = halves_[slot.screen];
        return slot.generation == half.generation ? half.sheets.Find(slot.index) : nullptr;
    }

    // Free the sheets of both screens, or of the main screen, and empty the scene-sprite lists with them.
    void Reset();
    void ResetMain();

private:
    struct Half {
        FixedVector<SpriteSheet, 64> sheets;
        uint32_t generation = 0;  // counts its resets
    };

    SheetSlot Add(Screen screen, std::string_view name);
    void Free(Screen screen);

    std::array<Half, kScreenCount> halves_;
};

extern AnimationMasterObject aniMaster;
