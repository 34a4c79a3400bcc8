/*
 * Asks whether to save and, on a yes, swaps the scene for the list of slots and back. The screen
 * is dark at both swaps, so neither change of view is seen. The sounds of the list are loaded
 * before the question, and the event's own come back whatever the answer.
 */
#include "src/story/event/save_question.h"

#include "src/core.h"
#include "src/state/story_ids.h"
#include "src/widgets/band.h"
#include "src/widgets/save_slot_choice.h"

namespace {

constexpr Point2D kYesAt = {404, 330};
constexpr Point2D kNoAt = {164, 330};
constexpr int kQuestionRow = 257;
constexpr int kEpilogueQuestionRow = 260;

bool WantsToSave(RewardWindow& window, int offsetY) {
    oButtonObject okButton = YesButton(kYesAt);
    oButtonObject cancelButton = NoButton(kNoAt);
    for (oButtonObject* button : {&okButton, &cancelButton}) button->SetAlwaysDraw(false);

    window.Open(offsetY);
    ClearFileBuffer();
    if (systemData->currentEvent == kEventEpilogue) {
        window.Write(ReadText("/stext/sys_102.txt"), kEpilogueQuestionRow);
    } else {
        window.Write(ReadText("/stext/sys_101.txt"), kQuestionRow);
    }
    // The No button goes first, so a true answer means that the player declined.
    const bool declined = window.Choose(cancelButton, okButton);
    if (!declined) sound.StopSeq();
    window.Close();
    return !declined;
}

// From a dark screen to a dark screen.
void RunSaveList() {
    extraBand->SetBandID(kBandNone);
    video.SetViewSize();
    video.SetSaveAlphaBlend();
    video.SetSavePriority();
    font.colorIndex = kTextBlack;
    SaveSlotChoice choice({});
    choice.Prepare();
    const ScopedOverlay overlay(kOverlaySaveList);
    // This and the overlay last until the function returns, which is after the fade-out.
    const ScopedValue castHidden(systemDS.sceneSpritesOn, false);  // or they would stand over the list

    RunFrame([&] {
        choice.Draw();
        // Has to come before the list's backgrounds are loaded, since ReturnToScene restores what
        // is saved here.
        bgManager.SaveCurrentBG();
        bgManager.LoadBGXCache("filesave_bg.bgx");
        bgManager.LoadSubBGXCache("ara_top.bgx");
    });
    draw.FadeInOnly();
    RunFrame([&] { choice.Draw(); });

    // Leaving the list without a slot saves nothing and returns to the scene in the same way.
    if (const std::optional<int> slot = choice.Choose()) {
        choice.ShowSaving([&] { systemData->DoSave(*slot, true); });
    }
    draw.FadeOutOnly();
}

void ReturnToScene() {
    video.SetEventPriority();
    video.SetRoomViewSize();
    font.ClearFontScreenMain();
    font.colorIndex = kTextBlack;
    RunFrame([] {
        bgManager.RestoreBG();
        bgManager.ClearSub();
    });
    sound.FadeInStream();
    draw.FadeInOnly();
    // Waits for the end of the fade-in.
    video.DisableAlphaBlend();
}

}  // namespace

void OfferToSave(RewardWindow& window, int offsetY) {
    sound.LoadOtherGroup(kSoundsOfSaveList);
    if (WantsToSave(window, offsetY)) {
        draw.FadeOutOnly();
        RunSaveList();
        ReturnToScene();
    }
    sound.LoadEventGroup();
}
