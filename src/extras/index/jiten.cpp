/*
 * Runs a screen with two lists of puzzles, one open at a time, that share a card for the puzzle in
 * the band. DrawAll draws the open list and notes which puzzle lies in its band; FollowInput then
 * works from tabs, stars, taps and arrows, and loads the card when the list rests on another
 * puzzle. The open tab, selection and scroll rows live outside the object, so a new one can resume
 * from them. Row sprites that can't have changed are queued again instead of drawn, which leaves a
 * debt on the sprite handles that SettleRowHandles pays.
 */
#include "src/extras/index/jiten.h"

#include <algorithm>

#include "src/core.h"
#include "src/extras/index/index_buttons.h"

namespace {

constexpr int kWindowBottom = 479;
constexpr Point2D kFrameUpAt = {99, 89};
constexpr Point2D kFrameDownAt = {99, 474};
constexpr int kFirstRowY = 93;
constexpr int kLastRowY = 489;
constexpr Rect kAllTab = {99, 89, 80, 40};
constexpr Rect kFavTab = {181, 89, 120, 40};
constexpr Rect kFirstFavButton = {104, 139, 55, 40};

// From a row's y.
constexpr Point2D kStarOffset = {116, -1};
constexpr Point2D kMarkOffset = {159, -3};
constexpr Point2D kNumberOffset = {204, -4};
constexpr Point2D kTitleOffset = {264, -2};
constexpr int kDigitWidth = 17;
constexpr int kNumberPlaces = 3;
constexpr int kFirstPlaceValue = 100;  // of the number's first digit, which is drawn last

enum class Tab { All, Favourites };

struct Memory {
    Tab jitenView = Tab::All;
    std::optional<int> jitenSelection;
    int jitenAllScroll = 0;
    int jitenFavScroll = 0;

    // A reference to the open tab's row, so that a write lands in that tab and leaves the other's
    // place alone.
    int& Scroll() { return jitenView == Tab::All ? jitenAllScroll : jitenFavScroll; }
} memory;

// Wi-Fi questions stay out of the all list even when they have been found.
bool HasBeenMet(int puzzle) {
    return systemData->Puzzle(puzzle).Found() && !systemData->IsWifiQuestion(puzzle);
}

bool IsFavourite(int puzzle) { return systemData->QFav(puzzle); }

}  // namespace

void ResetJiten() { memory = {}; }

// The callback draws with sprites and buttons that are members declared after the views, so it
// must not run before the whole screen is constructed.
JitenObject::View::View(std::string_view header, JitenObject& screen)
    : list({.frameUp = "jiten_over_u.spr",
            .frameUpAnimation = header,
            .frameUpAt = kFrameUpAt,
            .frameDown = "jiten_over_d.spr",
            .frameDownAt = kFrameDownAt,
            .firstY = kFirstRowY,
            .lastY = kLastRowY},
           [&screen] { screen.DrawAll(); }) {}

// An entry's index is its place among the puzzles that passed, not its number: if only 1, 4 and 9
// pass, they become entries 0, 1 and 2 and the bar's maximum is 3. Call it again whenever the
// answers of the test change.
void JitenObject::View::Fill(bool (*listed)(int puzzle)) {
    puzzles.clear();
    for (int number = 1; number <= kNumberedPuzzles; ++number) {
        if (listed(PuzzleOrder(number))) puzzles.Add(PuzzleOrder(number));
    }
    list.bar.SetMax(puzzles.size());
}

int JitenObject::View::PuzzleInBand() const {
    const std::optional<int> entry = list.EntryInBand();
    return entry ? puzzles[*entry] : 0;
}

JitenObject::JitenObject()
    : window_(kWindowBottom),
      closeButton_(IndexCloseButton()),
      playButton_(IndexPlayButton()),
      allTab_(kAllTab, kSoundTab),
      favTab_(kFavTab, kSoundTab) {
    sound.LoadRoomGroup();
    sound.AutoPlayBGM();
    systemData->secretAutoSavePending = false;
    overlayLayer->SetType(kOverlayIndex);

    // The star buttons belong to places on the screen, not to puzzles. FollowStars looks up which
    // entry lies in a button's row.
    for (int row = 0; row < KineticList::kRows; ++row) {
        favButtons_.Add(kFirstFavButton + Point2D{0, row * kRowHeight}, kSoundClick);
    }
    // Each list is filled before its scroll row is restored, because Fill sets the bar's range.
    all_.Fill(HasBeenMet);
    all_.list.bar.SetScrollPos(memory.jitenAllScroll);
    favourites_.Fill(IsFavourite);
    favourites_.list.bar.SetScrollPos(memory.jitenFavScroll);

    bgManager.LoadBGXCache("jiten_bg.bgx");
    video.VSyncProcess();
    bgManager.LoadSubBGXCache("jiten_sub.bgx");
    video.VSyncProcess();
    // Without a remembered selection the first puzzle is taken; 0 for an empty list, which
    // SelectPuzzle ignores.
    const int first = all_.puzzles.empty() ? 0 : all_.puzzles[0];
    const int selected = memory.jitenSelection.value_or(first);
    // This already draws a whole frame, so the lists must be filled and the backgrounds loaded by
    // now.
    SelectPuzzle(selected);
    card_.SetShownPuzzle(selected);
    video.VSyncProcess();
    sound.LoadOtherGroup(kSoundsOfMenus);
    // Until the all list comes to rest, whatever row it opens on.
    all_.remembered = first;
}

void JitenObject::Do() {
    scene_.Run([this] { DrawAll(); }, [this] { return FollowInput(); });
    memory.jitenSelection = selection_;
    scene_.Close();
}

JitenObject::View& JitenObject::Shown() { return memory.jitenView == Tab::All ? all_ : favourites_; }

// Besides drawing, this keeps selection_ and the stored scroll row up to date; CanPlay, Do and the
// next opening rely on them.
void JitenObject::DrawAll() {
    View& view = Shown();
    card_.DrawTopScreen();
    view.list.Draw([this](int entry, int y) { DrawRow(Shown().puzzles[entry], y); });
    // Once the rows are done, the handles are brought to where real drawing would have left them.
    SettleRowHandles();
    // Set before CanPlay, which reads it, so that the play button belongs to the puzzle now in the
    // band.
    selection_ = view.PuzzleInBand();
    if (CanPlay()) playButton_.Process();

    view.list.bar.Process();
    if (view.list.bar.Moved()) memory.Scroll() = view.list.bar.Row();

    view.list.ProcessButtons();
    closeButton_.Process();
    allTab_.Process();
    favTab_.Process();
    for (oButtonObject& button : favButtons_) button.Process();
}

void JitenObject::DrawRow(int puzzle, int y) {
    const Point2D row = {0, y};
    if (IsJapanese()) {
        rowTitles_.StringWithoutRuby(row + kTitleOffset, titles_[puzzle]);
    } else {
        rowTitles_.String(row + kTitleOffset, titles_[puzzle]);
    }

    // Everything that changes the row's sprites has to be in this key, the global tint, mirror and
    // clip included. A value left out would let a row be queued again with its old look. A
    // negative number is shown as 0.
    const RowSprites look = {.number = std::max(PuzzleNumber(puzzle), 0),
                             .mark = systemData->Puzzle(puzzle).Solved() ? &solvedMark_ : &unsolvedMark_,
                             .star = IsFavourite(puzzle) ? &starOn_ : &starOff_,
                             .tint = tBlockManager.spriteTint,
                             .mirror = tBlockManager.spriteMirror,
                             .clip = tBlockManager.spriteWindowClip};
    const bool handlesLive = listDigits_.Sheet() && starSprite_.Sheet();
    if (handlesLive && rowSprites_.QueueAgain(look, y)) {
        // Each row queued again overwrites the debt of the one before, since only the last one
        // decides how the handles end up.
        handlesOwed_ = {look, row};
    } else {
        // Real drawing starts from the state the handles would have had, so an open debt is paid
        // first. The row is recorded for later only if its sheets are there and none of its
        // animations moves.
        SettleRowHandles();
        rowSprites_.Record(look, y, handlesLive && IsStill(look), [&] { DrawRowSprites(look, row); });
    }
}

void JitenObject::DrawRowSprites(const RowSprites& look, Point2D row) {
    listDigits_.Select(*look.mark);
    listDigits_.PlayAt(row + kMarkOffset);
    DrawNumber(listDigits_, look.number, {row + kNumberOffset, kNumberPlaces, kDigitWidth, true});
    starSprite_.Select(*look.star);
    starSprite_.PlayAt(row + kStarOffset);
}

// Checks the digits from the last place to the first: for 47 the loop passes 47, 4 and 0, as the
// leading zero is drawn too. One moving animation is enough to rule the row out, because its
// sprites would freeze if queued again.
bool JitenObject::IsStill(const RowSprites& look) const {
    const auto still = [](const AnimationShellBaseObject& handle, int animation) {
        return animation != 0 && handle.IsStill(animation);
    };
    bool digitsStill = true;
    int value = look.number;
    for (int place = 0; place < kNumberPlaces; ++place, value /= 10) {
        digitsStill = digitsStill && still(listDigits_, DigitAnimation(value));
    }
    return digitsStill && still(listDigits_, look.mark->Number()) && still(starSprite_, look.star->Number());
}

// Still animations draw the same whatever their timing, so the handles need only the animation and the
// position in which drawing the last row queued again would have left them.
void JitenObject::SettleRowHandles() {
    if (!handlesOwed_) return;
    const auto& [look, row] = *handlesOwed_;
    // For 123 this selects 1, the digit in the leftmost place, which stands at the number's own
    // offset.
    listDigits_.Select(DigitAnimation(look.number / kFirstPlaceValue));
    listDigits_.Position(row + kNumberOffset);
    starSprite_.Select(*look.star);
    starSprite_.Position(row + kStarOffset);
    handlesOwed_.reset();
}

bool JitenObject::FollowInput() {
    if (closeButton_.Clicked()) {
        systemData->GameMode = Mode::MainMenu;
        return true;
    }
    // Tabs come before the list is looked up, so that the rest of the frame works on the tab just
    // opened.
    FollowTabs();

    KineticList& list = Shown().list;
    // Taken before row taps are followed, which can set the list moving; FollowBand then still
    // gets the puzzle on which the list had rested.
    const bool atRest = list.bar.AtRest();
    const int centre = Shown().PuzzleInBand();
    // Stars work only at rest, when the rows line up with the fixed buttons, and only in the all
    // list.
    if (atRest && memory.jitenView == Tab::All) FollowStars();
    list.FollowRowTaps();
    if (atRest) FollowBand(centre);

    if (CanPlay() && (playButton_.Clicked() || input.PressA())) {
        Replay();
        return true;
    }
    list.FollowArrows();
    return false;
}

// The all list keeps its own bar, so going back needs no scrolling, only the card of the puzzle on
// which it last rested.
void JitenObject::FollowTabs() {
    if (memory.jitenView == Tab::All) {
        if (favTab_.Clicked()) OpenFavourites();
    } else if (allTab_.Clicked()) {
        memory.jitenView = Tab::All;
        SelectPuzzle(all_.remembered);
    }
}

// Finds the remembered puzzle by id, not by row, as stars may have changed the list since. If it
// is now the third favourite, the list opens at row 2; if it is gone, at row 0.
void JitenObject::OpenFavourites() {
    const auto& puzzles = favourites_.puzzles;
    const auto place = std::ranges::find(puzzles, favourites_.remembered);
    // The exchange stands first so that the flag is cleared on every opening, whatever the search
    // found.
    const bool fromStart = std::exchange(favNeedsReset_, false) || place == puzzles.end();

    // The tab is switched before SelectPuzzle, which draws whichever list is open.
    memory.jitenView = Tab::Favourites;
    memory.jitenFavScroll = fromStart ? 0 : static_cast<int>(place - puzzles.begin());
    favourites_.list.bar.SetScrollPos(memory.jitenFavScroll);
    favourites_.remembered = favourites_.PuzzleInBand();
    SelectPuzzle(favourites_.remembered);
}

void JitenObject::FollowStars() {
    for (int row = 0; row < favButtons_.size(); ++row) {
        const std::optional<int> entry = all_.list.EntryInRow(row);
        if (!entry || !favButtons_[row].Clicked()) continue;

        const int puzzle = all_.puzzles[*entry];
        const bool adding = !IsFavourite(puzzle);
        // Removing the remembered puzzle and adding it again would let the search find it, so the
        // flag is what sends the list back to its start. Adding the first favourite to an empty
        // list does the same.
        if (adding ? favourites_.puzzles.empty() : puzzle == favourites_.remembered) favNeedsReset_ = true;
        systemData->SetQFav(puzzle, adding);
        systemData->secretAutoSavePending = true;
        // Refilled at once, so that the next star in this loop sees the right list. The loop
        // itself walks the all list, which stays as it is.
        favourites_.Fill(IsFavourite);
    }
}

void JitenObject::FollowBand(int puzzle) {
    // Stores the new puzzle and stops if it is the old one, so a resting list loads its card once
    // and not in every frame. The initial -1 differs even from the 0 of an empty band.
    if (std::exchange(lastCentre_, puzzle) == puzzle) return;
    // Empty favourites leave the card as it was.
    if (memory.jitenView == Tab::All || !favourites_.puzzles.empty()) {
        SelectPuzzle(puzzle);
        card_.SetShownPuzzle(puzzle);
    }
    Shown().remembered = puzzle;
}

// Spends a frame of its own on writing the card and drawing the screen. Medal and hints still
// belong to the former puzzle in that frame, as callers set the shown puzzle afterwards.
void JitenObject::SelectPuzzle(int puzzle) {
    if (puzzle == 0) return;
    RunFrame([&] {
        card_.Show(puzzle, titles_[puzzle]);
        DrawAll();
    });
}

bool JitenObject::CanPlay() const { return selection_ != 0 && systemData->Puzzle(selection_).Solved(); }

void JitenObject::Replay() {
    systemData->nextGameMode = Mode::Jiten;
    systemData->SetCurrentQuestion(selection_);
    systemData->GameMode = Mode::JitenQuestion;
    // DrawAll stores the row only when the bar reports a move, so it is stored once more on
    // leaving for the puzzle.
    memory.Scroll() = Shown().list.bar.Row();
}
