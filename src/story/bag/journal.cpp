/*
 * Shows the story's entries as pages of six titles on the main screen and the chosen entry's text
 * on the upper one. Do opens the screens, then draws a frame and handles its input in turn until
 * the close button is clicked. The page is not stored but worked out from selected_, so whatever
 * changes the selection also decides which titles belong on screen. Page buttons, rows and swipes
 * all end in Show, which opens the entry and clears its new mark.
 */
#include "src/story/bag/journal.h"

#include <algorithm>
#include <cstdlib>

#include "src/core.h"

namespace {

// From the main screen's lower edge.
constexpr Point2D kCloseAt = {529, -70};
constexpr Point2D kNextAt = {319, -60};
constexpr Point2D kPreviousAt = {84, -60};

constexpr NumberField kPageNumber = {{631, 81}};
constexpr NumberField kPageCount = {{665, 81}};
constexpr Point2D kEntryAt = {109, 89};

// Of the first row.
constexpr Rect kRowArea = {84, 116, 600, 50};
constexpr Point2D kIconAt = {89, 126};
constexpr Point2D kTitleAt = {159, 133};
constexpr int kRowPitch = 55;

constexpr Rgb555 kHighlight = rgb16(243, 134, 62);
constexpr int kIconRead = 1;
constexpr int kIconNew = 2;

constexpr int kSoundCloseJournal = 21;
constexpr int kSoundsOfJournal = 15;

constexpr int kShortestSwipe = 17;
constexpr size_t kEntrySize = 1024;

Point2D RowOffset(int row) { return {0, row * kRowPitch}; }

// For a value that is at most one turn below 0.
int Wrapped(int value, int count) { return (value + count) % count; }

oButtonObject FootButton(ButtonSetup setup) {
    // Callers give y as a negative distance from the lower edge, and it becomes a screen position
    // here.
    setup.at = FromLowerEdge(setup.at);
    setup.alwaysDraw = true;
    return oButtonObject(setup);
}

oButtonObject PageButton(Point2D at, std::string_view animation, std::string_view pressed) {
    return FootButton({.at = at,
                       .sheet = "story_page_buttons.spr",
                       .animation = animation,
                       .pressed = pressed,
                       .clickSound = kSoundPage});
}

// SetRubi splits the raw text between the returned text and rubi. The callers share one CRubi, so
// each text is drawn before the next one is read.
FixedText<kEntrySize> ReadWithRuby(std::string_view pathFormat, int entry, CRubi& rubi) {
    FixedText<kEntrySize> text;
    rubi.SetRubi(ReadText<kEntrySize>(pathFormat, entry), text);
    return text;
}

}  // namespace

void RefreshNewMemoMark() {
    // This can clear the mark but does not set it, so it may be called at any time.
    if (!systemData->memoNew.Any()) systemData->newMemoMark = false;
}

// Starts on the last page without opening an entry: with 14 entries, PageOf gives 2 and selected_
// becomes 13. With no entries, -1 / 6 rounds to page 0 and selected_ is 1. entryCount_ has to stay
// declared before selected_, which is computed from it.
StoryJournal::StoryJournal()
    : entryCount_(systemData->memoPages),
      selected_(FirstEntryOf(PageOf(entryCount_))),
      closeButton_(FootButton({.at = kCloseAt,
                               .sheet = "story_close_buttons.spr",
                               .animation = "close1",
                               .pressed = "close2",
                               .clickSound = kSoundCloseJournal,
                               .backKey = true})),
      nextButton_(PageButton(kNextAt, "next1", "next2")),
      previousButton_(PageButton(kPreviousAt, "back1", "back2")) {
    for (int row = 0; row < kRows; ++row) rows_.Add(kRowArea + RowOffset(row));
}

void StoryJournal::Do() {
    Open();
    for (;;) {
        RunFrame([this] { DrawAll(); });
        if (closeButton_.Clicked()) return;
        HandleInput();
    }
}

void StoryJournal::Open() {
    overlayLayer->SetType(kOverlayJournal);
    bgManager.LoadBGXCache("story_memo_index.bgx");
    SetPriorities(kMainScreen, {.bg0 = 1, .bg1 = 0, .bg2 = 2, .bg3 = 3});
    bgManager.ClearSub();
    font.ClearFontScreenSub();
    bgManager.LoadSubBGXCache("memo_guide.bgx");
    RefreshNewMemoMark();

    // Titles and a first frame are put in place before the fade, so that the screens do not come
    // up unfinished.
    WriteTitles();
    RunFrame([this] { DrawAll(); });
    sound.LoadOtherGroup(kSoundsOfJournal);
    draw.FadeInOnly();
}

// The last page may be short: 14 entries on page 2 leave 14 - 12 = 2 rows. Without entries the
// result is 0, and the loops over rows do nothing.
int StoryJournal::RowsInUse() const { return std::min(entryCount_ - PageOf(selected_) * kRows, kRows); }

void StoryJournal::DrawAll() {
    const int page = PageOf(selected_);
    closeButton_.Process();
    previousButton_.Process();
    nextButton_.Process();
    // Until an entry has been opened, selected_ just marks the page, so no row is highlighted. The
    // index stays within 0 to 5 because the page comes from selected_ itself.
    if (reading_) draw.DrawBox2(rows_[selected_ - FirstEntryOf(page)].Area(), kHighlight);
    for (oButtonObject& row : rows_) row.Process();

    DrawNumber(pageDigits_, page + 1, kPageNumber);
    DrawNumber(pageDigits_, PageCount(), kPageCount);
    for (int row = 0; row < RowsInUse(); ++row) {
        // The state is asked for in each frame, so an entry's icon changes as soon as Show has
        // marked it read.
        rowIcon_.Select(systemData->MemoNew(FirstEntryOf(page) + row) ? kIconNew : kIconRead);
        rowIcon_.PlayAt(kIconAt + RowOffset(row));
    }
}

// DrawAll does not write the titles, so this must run again whenever the page changes, after
// selected_ has its new value.
void StoryJournal::WriteTitles() {
    font.ClearFontScreenMain();
    for (int row = 0; row < RowsInUse(); ++row) {
        const int entry = FirstEntryOf(PageOf(selected_)) + row;
        font.String(kTitleAt + RowOffset(row), ReadWithRuby("/storytext/t_%i.txt", entry, rubi_), &rubi_);
    }
}

void StoryJournal::HandleInput() {
    if (nextButton_.Clicked()) {
        TurnPage(1);
    } else if (previousButton_.Clicked()) {
        TurnPage(-1);
    } else if (const auto row = FirstClicked(rows_); row && *row < RowsInUse()) {
        // The row buttons have no click sound of their own, because all six exist even on a short
        // page. The sound is played here, once the row is known to hold an entry.
        sound.PlaySound(kSoundClick);
        Show(FirstEntryOf(PageOf(selected_)) + *row);
    } else {
        HandleSwipe();
    }
}

// Turning a page also opens its first entry. The pages form a ring: from page 2 of 3, a step
// forward gives 3 % 3 = 0 and opens entry 1, and a step back from page 0 gives page 2.
void StoryJournal::TurnPage(int step) { Show(FirstEntryOf(Wrapped(PageOf(selected_) + step, PageCount()))); }

// Across the upper screen, which lies at negative y.
void StoryJournal::HandleSwipe() {
    // The test for no entries also keeps Wrapped from dividing by 0.
    if (!pen.Released() || pen.Start().y >= 0 || entryCount_ == 0) return;
    const int distance = pen.Last().x - pen.Start().x;
    if (std::abs(distance) < kShortestSwipe) return;
    // Entries count from 1 but wrap from 0, hence the - 1 and + 1. A swipe to the left at entry 1
    // of 14 gives -1, which wraps to 13 and so to entry 14.
    Show(Wrapped(selected_ - 1 + (distance < 0 ? -1 : 1), entryCount_) + 1);
}

void StoryJournal::Show(int entry) {
    // With an empty journal the page buttons still ask for entry 1, which ends here.
    if (entry > entryCount_) return;
    // The pages are compared before selected_ changes. Afterwards both would be the same, and the
    // old titles would stay.
    const bool samePage = PageOf(entry) == PageOf(selected_);
    selected_ = entry;
    if (!samePage) WriteTitles();

    // The guide picture from Open gives way to the reading background once, at the first entry
    // opened.
    if (!reading_) bgManager.LoadSubBGXCache("story_memo_bg.bgx");
    reading_ = true;
    systemData->SetMemoNew(entry, false);
    // This may have been the last new entry, so the bag's mark is checked after the entry's own
    // flag is cleared.
    RefreshNewMemoMark();
    font.ClearFontScreenSub();
    font.StringQuestion(ReadWithRuby("/storytext/d_%i.txt", entry, rubi_),
                        {.at = kEntryAt, .screen = kSubScreen, .rubi = &rubi_});
}
