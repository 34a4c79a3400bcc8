/*
 * Shows up to ten entries and opens the clicked one on the sub screen. Flags for known and solved
 * decide which entries appear and which picture and description they get, while separate marks say
 * which are still new. Opening an entry clears its own mark, and Do lowers the general one when it
 * finds none left.
 */
#include "src/extras/bonus/info_screen.h"

#include "src/core.h"
#include "src/extras/bonus/option_button.h"
#include "src/extras/rows_of_five.h"
#include "src/sound/sound_ids.h"

namespace {

constexpr int kEntryCount = 10;

constexpr RowsOfFive kGrid = {{74, 119}, {125, 185}};
constexpr Point2D kNewMarkOffset = {22, 35};

// On the sub screen.
constexpr Point2D kHintAt = {189, 204};
constexpr int kTitleY = 74;
constexpr Point2D kTextAt = {106, 151};

constexpr size_t kDescriptionSize = 1024;

bool Known(int entry) { return systemData->BitFlag(kFlagInfoEntries + entry); }
bool Solved(int entry) { return systemData->BitFlag(kFlagInfoSolved + entry); }

// Of an entry's picture and its text. The solved ones follow the ten open ones.
int NumberOf(int entry) { return entry + 1 + (Solved(entry) ? kEntryCount : 0); }

}  // namespace

InfoModeObject::InfoModeObject()
    : scene_({kOverlayInfo, "info_mode_bg.bgx", "info_mode_sub.bgx"}),
      backButton_(BackButton(BackButtonPlace())),
      hintSprite_("info_mes.sbj", kHintAt) {
    // The pictures are chosen once, here, from the flags as they stand when the screen is made.
    for (int entry = 0; entry < kEntryCount; ++entry) {
        buttons_.Add(ButtonSetup{.at = kGrid.Place(entry, kEntryCount),
                                 .sheet = "info_mode_chr.spr",
                                 .animation = NumberOf(entry),
                                 .alwaysDraw = true,
                                 .pressedOffset = {1, 1},
                                 .clickSound = kSoundClick});
    }
    sound.LoadOtherGroup(kSoundsOfInfo);
}

void InfoModeObject::Do() {
    scene_.Run([this] { DrawAll(); }, [this] { return Choose(); });
    scene_.Close();
    if (!systemData->infoModeNew.Any()) systemData->newInfoMark = false;
}

void InfoModeObject::DrawAll() {
    for (int entry = 0; entry < kEntryCount; ++entry) {
        // Either flag is enough for an entry to be drawn, but Choose opens only known ones.
        if (!Known(entry) && !Solved(entry)) continue;
        oButtonObject& button = buttons_[entry];
        button.Process();
        if (systemData->InfoModeNew(entry)) newSprite_.PlayAt(button.Area().Origin() + kNewMarkOffset);
    }
    // Placed anew in each frame, so the button follows BackButtonPlace() if that changes.
    backButton_.SetPosition(BackButtonPlace());
    backButton_.Process();
    if (showHint_) hintSprite_.Play();
}

bool InfoModeObject::Choose() {
    for (int entry = 0; entry < kEntryCount; ++entry) {
        if (!Known(entry) || !buttons_[entry].Clicked()) continue;
        systemData->SetInfoModeNew(entry, false);
        Load(entry);
    }
    return backButton_.Clicked();
}

void InfoModeObject::Load(int entry) {
    font.ClearFontScreenSub();
    // The title is the same before and after solving, hence entry + 1 and not NumberOf.
    font.StringCenterSub(ReadText<128>("/storytext/it_%i.txt", entry + 1), {.y = kTitleY, .rubi = &rubi_});

    FixedText<kDescriptionSize> text;
    // Entry 3 reads id_4.txt while open and id_14.txt once solved. SetRubi fills `text`, so it has
    // to come before the drawing.
    rubi_.SetRubi(ReadText<kDescriptionSize>("/storytext/id_%i.txt", NumberOf(entry)), text);
    font.StringQuestion(text, {.at = kTextAt, .screen = kSubScreen, .rubi = &rubi_});

    bgManager.LoadSubBGXCache("info_mode_sub2.bgx");
    // The hint is drawn only until the first entry has been opened.
    showHint_ = false;
}
