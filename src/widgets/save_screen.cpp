/*
 * Draws the save slots as boxes with marks and figures, and turns touches on them into a slot
 * number. Drawing and touch handling are separate steps for the owner's loop: DrawAll draws and
 * also processes the back button, while ProcessSlots looks at the touch areas. The list is built
 * from systemData at each call, and the texts go to the canvas in a call of their own.
 */
#include "src/widgets/save_screen.h"

#include "src/state/system_data.h"
#include "src/text/font.h"
#include "src/widgets/standard_buttons.h"

namespace {

// Of the first slot.
constexpr Rect kTouchArea = {74, 134, 620, 102};
constexpr Point2D kSlotMarkPlace = {82, 139};

constexpr int kWrapWidth = 306;
constexpr int kJapaneseWrapWidth = 289;
constexpr int kUndrawnBackButtonX = 559;  // until the first DrawAll
constexpr int kSlotMarkAnimation = 2;

SlotList Slots() { return {systemData->saveIndex}; }

}  // namespace

SaveScreenObject::SaveScreenObject()
    : backButton(BackButton({kUndrawnBackButtonX, BackButtonPlace().y}, {1, 1})),
      slotMark_("save_icon.spr", {}, kSlotMarkAnimation) {
    for (int slot = 0; slot < kPlayerSlots; ++slot) {
        autoIcons_[slot] = AnimationShellObject("save_icon.spr");
        // Slot 2 lies two pitches of 120 lower, so its touch area starts at y 134 + 240 = 374.
        slotButtons_[slot].SetupNoGfx(kTouchArea + Slots().Shift(slot));
    }
}

void SaveScreenObject::DrawAll() {
    const SlotList slots = Slots();
    figures_.Draw(slots, [&](int slot) {
        SlotFigures::PlayAutoIcon(slots, slot, autoIcons_[slot]);
        if (slot == systemData->saveSlot) slotMark_.PlayAt(kSlotMarkPlace + slots.Shift(slot));
    });
    axDrawSaveScreen();

    backButton.SetAlwaysDraw(showBack);
    if (!showBack) return;
    backButton.SetPosition(BackButtonPlace());
    backButton.Process();
}

std::optional<int> SaveScreenObject::ProcessSlots() {
    for (oButtonObject& button : slotButtons_) button.Process();
    return FirstClicked(slotButtons_);
}

void axDrawSaveScreen() { Slots().DrawBoxes(); }

void axDrawSaveScreenText() {
    const ScopedValue wrap(font.wrapWidth, IsJapanese() ? kJapaneseWrapWidth : kWrapWidth);
    font.ClearFontScreenMain();
    Slots().WriteTexts();
}
