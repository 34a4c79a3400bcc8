/*
 * Gathers finished lines of text while an event runs, and shows them afterwards in pages of eight.
 * Add does the filtering and the formatting, so Show has only to lay out what is stored and empty
 * the list.
 */
#include "src/story/event/keeper_list.h"

#include <algorithm>

#include "src/core.h"
#include "src/graphics/animation_shell_obj.h"
#include "src/state/story_ids.h"
#include "src/story/event/reward_text.h"
#include "src/widgets/touch_prompt.h"

namespace {

constexpr Point2D kFirstEntryAt = {136, 115};
constexpr int kEntryPitch = 55;
constexpr Point2D kMessageAt = {164, 170};

constexpr int kEntriesPerPage = 8;
constexpr int kHighestPuzzle = 255;
constexpr int kFadeStep = 2;

}  // namespace

void KeeperList::Add(int puzzle) {
    if (!InRange(puzzle, 1, kHighestPuzzle) || systemData->Puzzle(puzzle).Solved() || entries_.full()) return;

    // The puzzle's number is added as it is, so puzzle 1 has the flag one past kFlagMissedPuzzles.
    systemData->SetBitFlag(kFlagMissedPuzzles + puzzle);
    Entry& entry = *entries_.Add();
    WithPuzzleName(puzzle,
                   [&](FormatArguments name) { ReplaceText(entry, ReadText("/stext/sys_400.txt"), name); });
}

void KeeperList::Show() {
    if (entries_.empty()) return;

    aniMaster.Reset();
    bgManager.ClearAll();
    video.VSyncProcess();
    // The first page is written in the frame that loads the backgrounds, so the fade-in reveals
    // both together.
    RunFrame([this] {
        bgManager.LoadBGXCache("keepermemo_bg.bgx");
        bgManager.LoadSubBGXCache("keepermemo_sub.bgx");
        DrawPage(0);
    });
    TouchPrompt keeperPrompt(TouchPrompt::Style::Blink);
    AnimationShellOBJObject message("keeper_mes.sbj", kMessageAt);
    sound.PlaySound(kSoundWindow);
    draw.FadeInOnly(kFadeStep);

    // With 20 entries the pages start at 0, 8 and 16, and the last has 4 rows.
    for (int first = 0; first < entries_.size(); first += kEntriesPerPage) {
        if (first > 0) DrawPage(first);
        keeperPrompt.Restart();
        RunFramesUntil(TappedOrA, [&] {
            message.Play();
            keeperPrompt.Play();
        });
        sound.PlaySound(kSoundClick);
    }
    draw.FadeOutOnly(kFadeStep);
    entries_.clear();
}

void KeeperList::DrawPage(int first) const {
    font.ClearFontScreen();
    CRubi rubi;
    for (int row = 0; row < std::min(kEntriesPerPage, entries_.size() - first); ++row) {
        Entry expanded;
        // One CRubi serves all the rows, so each row is printed before the next text is set.
        rubi.SetRubi(entries_[first + row], expanded);
        font.String(kFirstEntryAt + Point2D{0, kEntryPitch * row}, expanded, &rubi);
    }
}
