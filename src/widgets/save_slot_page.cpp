/*
 * Draws the slot list with its heading and runs the frames in which the player chooses.
 */
#include "src/widgets/save_slot_page.h"

#include "src/core.h"

SaveSlotPage::SaveSlotPage(std::string_view heading, Point2D headingAt, std::function<void()> drawMore)
    : heading_(heading, headingAt), drawMore_(std::move(drawMore)) {}

void SaveSlotPage::CenterHeading() { heading_.CenterX(); }

void SaveSlotPage::Draw() {
    list_.DrawAll();
    heading_.Play();
    if (drawMore_) drawMore_();
}

std::optional<int> SaveSlotPage::Choose(const std::function<bool(int slot)>& take) {
    while (!list_.backButton.Clicked()) {
        // A slot that `take` declines leads on to the next frame, so the player can choose again.
        if (const auto slot = list_.ProcessSlots(); slot && take(*slot)) return slot;
        RunFrame([this] { Draw(); });
    }
    return std::nullopt;
}
