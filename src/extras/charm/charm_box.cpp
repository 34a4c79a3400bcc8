/*
 * Shows the charms as a grid of cells and sends the chosen one to card_, which keeps the selection
 * and draws the other screen. DrawAll processes the buttons, and HandleInput then reads their
 * clicks. Cells map to charms through page_, so turning a page changes what the cells mean but
 * leaves the card as it is.
 */
#include "src/extras/charm/charm_box.h"

#include "src/core.h"
#include "src/extras/charm/charms.h"
#include "src/extras/modal_window.h"
#include "src/extras/named_button.h"

namespace {

constexpr Rect kFirstCell = {128, 82, 92, 92};
constexpr Point2D kCellPitch = {106, 97};
constexpr int kColumns = 5;
constexpr int kShortRow = 3;
constexpr int kShortRowIndent = 159;
constexpr Point2D kShadowOffset = {4, 4};
constexpr int kShadowAlpha = 15;

constexpr Point2D kCloseAt = {488, 469};
constexpr Point2D kReadAt = {96, 469};
constexpr Point2D kPrevAt = {117, 390};
constexpr Point2D kNextAt = {593, 390};
constexpr Point2D kPageAt = {338, 494};
constexpr Point2D kPageCountAt = {406, 494};
constexpr int kHeadX = 77;

constexpr int kCardPriority = 2;  // behind its text

// Three rows of five and a last row of two, which the indent centres. Cell 15 starts at x = 128 +
// 159 = 287 and cell 16 ends at 393 + 92 = 485, so their middle is 386, the same as that of a full
// row from 128 to 644.
Rect CellArea(int cell) {
    const int row = cell / kColumns;
    const int indent = row == kShortRow ? kShortRowIndent : 0;
    return kFirstCell + Point2D{cell % kColumns * kCellPitch.x + indent, row * kCellPitch.y};
}

// A charm can come from either source or from both.
bool Owned(int charm) {
    return systemData->secretCoinCharms.Test(charm) || systemData->tagCharms.Test(charm);
}

}  // namespace

CharmBoxObject::CharmBoxObject()
    : scene_({kOverlayCharmBox, "charmbox_bg2.bgx", "charmbox_bg_sub.bgx"}),
      closeButton_(NamedButton(ButtonNames::Numbered(2),
                               {.at = kCloseAt, .sheet = "charmbox_btn.spr", .clickSound = kSoundCancel})),
      readButton_(NamedButton(ButtonNames::Numbered(0),
                              {.at = kReadAt, .sheet = "charmbox_btn.spr", .clickSound = kSoundClick})),
      prevButton_(CommandButton("charmbox_page_cursor.spr", "prev_0", kPrevAt, kSoundPage)),
      nextButton_(CommandButton("charmbox_page_cursor.spr", "next_0", kNextAt, kSoundPage)) {
    closeButton_.backKey = true;
    SetPriorities(kSubScreen, {.bg1 = 1, .bg2 = 2, .bg3 = 3});
    objTileManager.objPriority = kCardPriority;
    // The cells get no click sound, since Select plays it only for a tap that has an effect.
    for (int cell = 0; cell < kCells; ++cell) cells_.Add(CellArea(cell));
}

void CharmBoxObject::Do() {
    RunFrame([this] {
        // Done in the first frame, before the fade in, so that the wait for the texture falls
        // while nothing is visible yet.
        card_.Preload();
        DrawAll();
    });
    draw.FadeInOnly();
    RunFramesUntil([this] { return HandleInput(); }, [this] { DrawAll(); });
    scene_.Close();
}

void CharmBoxObject::DrawAll() {
    DrawCells();
    closeButton_.Process();
    head_.PlayAt({kHeadX, GetTopScreen(kMainScreen)});
    DrawPageNum();
    prevButton_.Process();
    nextButton_.Process();
    if (IsJapanese()) readButton_.Process();
    card_.Draw();
    for (int cell = 0; cell < kCells; ++cell) {
        // While the summary is shown Charm() is empty and equals no number, so no cursor appears.
        // Nor does one appear when the chosen charm is on another page.
        if (CharmIn(cell) == card_.Charm()) cellCursor_.PlayAt(CellArea(cell).Origin());
    }
}

void CharmBoxObject::DrawCells() {
    for (int cell = 0; cell < kCells; ++cell) {
        cells_[cell].Process();
        if (!Owned(CharmIn(cell))) continue;
        cellCharm_.Select(SmallCharmPicture(CharmIn(cell)));
        // The shadow is drawn first so that the picture covers it.
        cellCharm_.Position(CellArea(cell).Center() + kShadowOffset);
        cellCharm_.PlayScaleShadow(1, kShadowAlpha);
        cellCharm_.Position(CellArea(cell).Center());
        cellCharm_.PlayScale(1);
    }
}

void CharmBoxObject::DrawPageNum() {
    DrawNumber(pageDigits_, page_ + 1, {kPageAt});
    DrawNumber(pageDigits_, kPages, {kPageCountAt});
}

bool CharmBoxObject::HandleInput() {
    if (closeButton_.Clicked()) return true;
    if (const std::optional<int> cell = FirstClicked(cells_)) Select(CharmIn(*cell));
    // Only processed in Japanese, so this branch is not meant for other languages.
    if (readButton_.Clicked()) {
        systemData->GameMode = Mode::NFCReadMode;
        return true;
    }
    // Adds kPages - 1 instead of subtracting 1, which keeps the value from going negative: from
    // page 0 it gives (0 + 3 - 1) % 3 = 2.
    if (prevButton_.Clicked()) page_ = (page_ + kPages - 1) % kPages;
    if (nextButton_.Clicked()) page_ = (page_ + 1) % kPages;
    return false;
}

void CharmBoxObject::Select(int charm) {
    // Tapping a charm that is not owned does nothing over the summary. Over a shown charm it
    // returns to the summary, as does tapping that same charm again.
    if (!Owned(charm) && !card_.Charm()) return;
    sound.PlaySound(kSoundClick);
    if (Owned(charm) && charm != card_.Charm()) {
        card_.ShowCharm(charm);
    } else {
        card_.ShowSummary();
    }
}
