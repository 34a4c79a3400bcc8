/*
 * Lets the player pick a saved game and loads it, either to continue or for the bonus modes. Do
 * opens the page, and Choose keeps it up until a slot has loaded or the player gives up. If a slot
 * has an automatic copy, the purpose decides what is asked: continuing may load the copy directly,
 * while the bonus modes first move it into the player's slot.
 */
#include "src/story/title/load_list.h"

#include "src/core.h"

namespace {

struct Look {
    std::string_view heading;
    Point2D headingAt;
    std::string_view background;
};
constexpr Look kContinueLook = {"load_mes.spr", {64, 56}, "fileload_bg.bgx"};
constexpr Look kBonusLook = {"secret_mes.spr", {64, 66}, "filesecret_bg.bgx"};

constexpr int kLoadingFrames = 30;

const Look& LookOf(LoadList::Purpose purpose) {
    return purpose == LoadList::Purpose::Continue ? kContinueLook : kBonusLook;
}

}  // namespace

LoadList::LoadList(Purpose purpose, std::function<void()> drawMore)
    : purpose_(purpose), page_(LookOf(purpose).heading, LookOf(purpose).headingAt, std::move(drawMore)) {
    page_.CenterHeading();
}

bool LoadList::Do() {
    Open();
    const std::optional<int> slot = Choose();
    if (slot) {
        ShowLoading(*slot);
    } else {
        // Giving up darkens only the main screen, while ShowLoading ends with both dark.
        draw.FadeOutOnlyMain();
    }

    // Both ways out pass here, so that the caller gets back the display settings and text colour
    // of the menu, changed while the screen is dark.
    video.SetGameSelectMode();
    font.ClearFontScreenMain();
    font.colorIndex = kTextBlack;
    video.DisableAlphaBlend();
    return slot.has_value();
}

void LoadList::Open() {
    draw.FadeOutOnlyMain();
    G2_SetBlendAlpha(kMaskBG0, kMaskBG1 | kMaskBG3 | kMaskBackdrop, 15, 5);
    systemData->saveSlot = -1;
    video.SetSavePriority();
    axDrawSaveScreenText();

    // The backgrounds are exchanged within a frame while the main screen is still dark, so the
    // change is not seen.
    RunFrame([this] {
        page_.Draw();
        bgManager.ClearMain2();
        bgManager.ClearMain3();
        bgManager.LoadBGXCache(LookOf(purpose_).background);
        sound.LoadOtherGroup(kSoundsOfSaveList);
    });
    draw.FadeInOnlyMain();
}

std::optional<int> LoadList::Choose() {
    RunFrame([this] { page_.Draw(); });
    // Answering false keeps the list up; true ends it with this slot. An empty slot is turned down
    // without a message.
    return page_.Choose([this](int slot) {
        if (!systemData->saveIndex.used[slot]) return false;
        if (Load(slot)) return true;

        // Whatever a failed load has left behind must not become part of the next game.
        systemData->Init();
        return false;
    });
}

// A slot without a copy is loaded directly. With one, the dialogs may finish the load, go back to
// the list or still ask for the player's slot, which is why that case is tested afterwards. If the
// copy in slot 1 turns out damaged while continuing, OfferCopy answers LoadPlayerSlot, and slot 1
// itself is loaded.
bool LoadList::Load(int slot) {
    Next next = Next::LoadPlayerSlot;
    if (systemData->saveIndex.used[AutoSaveSlot(slot)]) {
        sound.PlaySound(kSoundClick);
        next = purpose_ == Purpose::Continue ? OfferCopy(slot) : AdoptCopy(slot);
    }
    if (next == Next::LoadPlayerSlot) next = systemData->DoLoad(slot) ? Next::Done : ReportFailure();
    return next == Next::Done;
}

LoadList::Next LoadList::OfferCopy(int slot) {
    if (!mediumBox_.DoYesNoDialog("/stext/sys_103.txt")) {
        // Declining the copy leads to a second question, and only a yes to that loads the player's
        // own, older game.
        return largeBox_.DoYesNoDialog("/stext/sys_106.txt") ? Next::LoadPlayerSlot : Next::BackToList;
    }
    if (systemData->DoLoad(AutoSaveSlot(slot))) return Next::Done;

    // A copy that only cannot be read just now may be sound, and the older game would overwrite it.
    return systemDS.backupError ? ReportFailure() : Next::LoadPlayerSlot;
}

// The bonus modes save into the player's slot, which empties the copy. So they go ahead only once the copy
// has moved there, or is known to be damaged.
LoadList::Next LoadList::AdoptCopy(int slot) {
    if (!mediumBox_.DoYesNoDialog("/stext/sys_104.txt")) return Next::BackToList;
    if (systemData->DoLoad(AutoSaveSlot(slot))) {
        // Once the copy has been saved into the player's slot, the game is loaded from there. If
        // that save fails, the bonus modes do not start.
        return systemData->DoSave(slot, true) ? Next::LoadPlayerSlot : Next::BackToList;
    }
    if (systemDS.backupError) return ReportFailure();

    // Only a damaged copy gets this far. Its mark is removed and the index saved, so that it is
    // not offered again, and the player's own game is loaded.
    systemData->saveIndex.SetUsed(AutoSaveSlot(slot), false);
    systemData->saveIndex.Save();
    return Next::LoadPlayerSlot;
}

LoadList::Next LoadList::ReportFailure() {
    smallBox_.DoDialog("/stext/sys_108.txt");
    return Next::BackToList;
}

void LoadList::ShowLoading(int slot) {
    sound.PlaySound(kSoundLoad);
    RunFrame([&] {
        page_.Draw();
        // Slots count from 0 and the pictures from 1, so slot 0 shows fileloading_bg1.bgx.
        bgManager.LoadBGXCacheAdd(Format("fileloading_bg%i.bgx", slot + 1), kBG2);
    });
    // Keeps the picture up for 30 screen refreshes; the game itself has been loaded by now.
    video.WaitVSync(kLoadingFrames);

    bgManager.ClearMain2();
    RunFrame([this] { page_.Draw(); });
    draw.FadeOutOnly();
}
