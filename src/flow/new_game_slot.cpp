#include "src/core.h"
#include "src/flow/reset.h"
#include "src/widgets/save_slot_choice.h"

namespace {

void OpenList(SaveSlotChoice& choice) {
    draw.FadeOutOnlyMain();
    video.SetViewSize();
    video.SetSaveAlphaBlend();
    video.SetSavePriority();
    choice.Prepare();

    RunFrame([&] {
        choice.Draw();
        bgManager.SaveCurrentBG();
        bgManager.LoadBGXCache("filesave_bg.bgx");
    });
    draw.FadeInOnly();
    RunFrame([&] { choice.Draw(); });
}

void CloseList(bool saved) {
    draw.FadeOutOnly();
    video.SetEventPriority();
    if (saved) {
        video.SetRoomViewSize();
    } else {
        video.SetViewSize();
    }
    font.ClearFontScreenMain();
    font.colorIndex = kTextBlack;
    RunFrame([] { bgManager.RestoreBG(); });
    sound.FadeInStream();
    video.DisableAlphaBlend();
}

}  // namespace

bool DoSaveOnly() {
    bgManager.LoadSubBGXCache("name_sub4.bgx");
    SaveSlotChoice choice({.blankMissingQuestion = true, .listAfterSave = false});
    systemData->saveSlot = -1;
    OpenList(choice);

    const std::optional<int> slot = choice.Choose();
    if (slot) {
        // Should the write fail, the player is told and the game starts all the same, without a slot:
        // the one that was last in play belongs to another game.
        choice.ShowSaving([&] {
            systemData->slotInfo = kSlotInfoBeforeOpening;
            systemData->ResetFoundK7IDPrivilege(*slot);
            if (!systemData->DoSave(*slot, true)) systemData->saveIndex.SetCSlot(kNoSlot);
        });
    }
    CloseList(slot.has_value());
    return slot.has_value();
}
