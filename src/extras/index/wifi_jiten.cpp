/*
 * Shows the weekly puzzles in one list, with their marks and dates, and starts the selected one.
 * When the list rests, FollowBand turns the entry in the band into selected_, which the play
 * button and Play use. The top row is kept outside the object when the loop ends, so that the next
 * visit can start there.
 */
#include "src/extras/index/wifi_jiten.h"

#include "src/core.h"
#include "src/extras/index/index_buttons.h"

namespace {

// From a row's y.
constexpr Point2D kMarkOffset = {109, -2};
constexpr Point2D kDateOffsets[] = {{149, -3}, {191, -3}, {234, -3}};
constexpr Point2D kDotOffsets[] = {{184, -3}, {226, -3}};
constexpr Point2D kTitleOffset = {284, 0};
constexpr int kDigitWidth = 17;

// Outside the range of rows, so that a list left at row 0 can be told from one never opened.
constexpr int kNeverOpened = -1;
int wifiJitenRow = kNeverOpened;  // the top row when the list was last left

const auto& Entries() { return systemData->weeklyList.entries; }

}  // namespace

void ResetWifiJiten() { wifiJitenRow = kNeverOpened; }

WifiJitenObject::WifiJitenObject() : playButton_(IndexPlayButton()), closeButton_(IndexCloseButton()) {
    {
        // The room is changed only for the load; the inner braces end the scope and bring the real
        // room back before anything else runs.
        const ScopedValue firstRoomsMusic(systemData->currentRoom, kFirstRoom);
        sound.LoadRoomGroup();
    }
    sound.AutoPlayBGM();
    systemData->secretAutoSavePending = false;

    list_.bar.SetMax(Entries().size());
    list_.bar.SetScrollPos(wifiJitenRow);  // a list never opened starts at its first row
    // A first visit also sets the weekly number to that of row 0. A later one leaves the number as
    // it was, to go with the restored row.
    if (wifiJitenRow == kNeverOpened) {
        Select(0);
        systemData->weeklyPuzzleNumber = 1;
    } else {
        Select(wifiJitenRow);
    }

    overlayLayer->SetType(kOverlayWeeklyIndex);
    bgManager.LoadBGXCache("wifi_play_bg.bgx");
    video.VSyncProcess();
    bgManager.LoadSubBGXCache("wifi_play_sub.bgx");
    video.VSyncProcess();
    video.VSyncProcess();
    sound.LoadOtherGroup(kSoundsOfMenus);
}

void WifiJitenObject::Do() {
    scene_.Run([this] { DrawAll(); }, [this] { return FollowInput(); });
    // Read after the loop, so it holds for leaving by the close button and by playing alike.
    wifiJitenRow = list_.bar.Row();
    scene_.Close();
}

void WifiJitenObject::DrawAll() {
    list_.bar.Process();
    list_.Draw([this](int entry, int y) { DrawRow(Entries()[entry], y); });
    list_.ProcessButtons();
    closeButton_.Process();
    if (selected_ != 0) playButton_.Process();
}

void WifiJitenObject::DrawRow(const WeeklyList::Entry& entry, int y) {
    const Point2D row = {0, y};
    rowTitles_.StringWithoutRuby(row + kTitleOffset, titles_[entry.puzzle]);
    DrawXO(entry.puzzle, row + kMarkOffset);
    for (size_t part = 0; part < entry.date.size(); ++part) {
        DrawNumber(listDigits_, entry.date[part], {row + kDateOffsets[part], 2, kDigitWidth, true});
    }
    // The dots share their handle with the digits, so the dot is selected again in each row after
    // the date is drawn.
    listDigits_.Select(dot_);
    for (const Point2D offset : kDotOffsets) listDigits_.PlayAt(row + offset);
}

void WifiJitenObject::DrawXO(int puzzle, Point2D at) {
    const PuzzleStatus status = systemData->Puzzle(puzzle);
    // A puzzle neither found nor solved gets no mark at all. Entry number 0 passes this test and
    // is drawn with the unsolved mark.
    if (puzzle != 0 && !status.Found() && !status.Solved()) return;
    listDigits_.Select(puzzle != 0 && status.Solved() ? solvedMark_ : unsolvedMark_);
    listDigits_.PlayAt(at);
}

bool WifiJitenObject::FollowInput() {
    if (closeButton_.Clicked()) {
        systemData->GameMode = Mode::SecretMenu;
        return true;
    }
    // The band is followed before the play button is tested, so that a list at rest plays the
    // puzzle it shows. A row tapped below counts once the list has come to rest again.
    if (list_.bar.AtRest()) FollowBand();
    list_.FollowRowTaps();

    if (selected_ != 0 && (playButton_.Clicked() || input.PressA())) {
        Play();
        return true;
    }
    list_.FollowArrows();
    return false;
}

void WifiJitenObject::FollowBand() {
    const int row = list_.bar.Row();
    const WeeklyList::Entry* centre = Entries().Find(row);
    const int puzzle = centre ? centre->puzzle : 0;
    // Nothing happens while the same puzzle stays in the band; the initial -1 lets the first rest
    // through.
    if (std::exchange(lastCentre_, puzzle) == puzzle) return;
    // Rows count from 0 and weekly numbers from 1, so row 4 is number 5.
    systemData->weeklyPuzzleNumber = row + 1;
    Select(row);
}

// A row outside the list, or an entry whose puzzle is 0, leaves the former selection in place.
void WifiJitenObject::Select(int entry) {
    const WeeklyList::Entry* chosen = Entries().Find(entry);
    if (chosen && chosen->puzzle != 0) selected_ = chosen->puzzle;
}

void WifiJitenObject::Play() {
    // Marked as found even if the player gives up, so DrawXO shows the unsolved mark from then on.
    systemData->Puzzle(selected_).SetFound();
    systemData->nextGameMode = Mode::WifiJiten;
    systemData->SetCurrentQuestion(selected_);
    systemData->GameMode = Mode::WifiPuzzle;
}
