/*
 * Lets the player pick a slot to save in, asks before a used one is overwritten, and shows a
 * picture while the save runs. Prepare comes first, since it writes the texts that Draw leaves
 * out. Choose then passes each touched slot to MayOverwrite, and ShowSaving wraps the caller's
 * save.
 */
#include "src/widgets/save_slot_choice.h"

#include "src/core.h"

namespace {

constexpr Point2D kHeadingAt = {64, 66};
constexpr int kMusicFadeFrames = 20;
constexpr int kPauseFrames = 60;

}  // namespace

SaveSlotChoice::SaveSlotChoice(Options options)
    : options_(std::move(options)), page_("save_mes.spr", kHeadingAt, options_.drawMore) {}

void SaveSlotChoice::Prepare() {
    page_.CenterHeading();
    axDrawSaveScreenText();
}

void SaveSlotChoice::Draw() { page_.Draw(); }

std::optional<int> SaveSlotChoice::Choose() {
    return page_.Choose([this](int slot) { return MayOverwrite(slot); });
}

bool SaveSlotChoice::MayOverwrite(int slot) {
    const SRAMIndexObject& index = systemData->saveIndex;
    if (!index.used[slot]) return true;

    sound.PlaySound(kSoundClick);
    // A negative saveSlot means that no slot belongs to the game in play. With saveSlot 1,
    // touching used slot 2 brings the fixed text, while touching slot 1 brings the one with the
    // player's name filled in.
    const bool anotherGame = systemData->saveSlot >= 0 && systemData->saveSlot != slot;
    if (anotherGame) return dialog_.DoYesNoDialog("/stext/sys_105.txt");

    FixedText<kTextSize> question;
    if (!systemDS.LoadText("/stext/sys_100.txt", question) && options_.blankMissingQuestion) question.clear();
    ReplaceText(question, question, {index.playerNames[slot]});
    return dialog_.DoYesNoDialog(question);
}

void SaveSlotChoice::ShowSaving(const std::function<void()>& save) {
    sound.FadeToVolumeBGM(0, kMusicFadeFrames);
    sound.PlaySound(kSoundSave);
    bgManager.LoadBGXCacheAdd("filesaving_bg.bgx", kBG2);
    Redraw(true);
    video.WaitVSync(kPauseFrames);

    save();

    bgManager.ClearMain2();
    Redraw(options_.listAfterSave);
    video.WaitVSync(kPauseFrames);
}

void SaveSlotChoice::Redraw(bool withList) {
    if (!options_.redrawWhileSaving) return;
    RunFrame([&] {
        if (withList) Draw();
        axDrawSaveScreenText();
    });
}
