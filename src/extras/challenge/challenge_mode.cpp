/*
 * Runs two nested screens: the category buttons, and the list of three puzzles behind each of
 * them. Do loops over the categories and calls DoSelect, which loops over one list until a puzzle
 * is chosen or the list is closed. Both loops share closeButton_. systemData->challengeSelection
 * outlives the screen: it is stored when a puzzle starts, so that the next Do opens the same list,
 * and is reset when a list is closed.
 */
#include "src/extras/challenge/challenge_mode.h"

#include "src/core.h"
#include "src/state/puzzle_numbers.h"

namespace {

constexpr int kFlagLastChallenges = 511;
constexpr int kSolvedForLastChallenges = 132;
constexpr int kEventFirstChallenge = 350;

struct Category {
    Point2D buttonAt;
    int flag = 0;  // opens it
};

constexpr Category kCategoryTable[ChallengeModeObject::kCategories] = {
    {{89, 59}, 507},
    {{294, 59}, 508},
    {{496, 59}, 509},
    {{191, 266}, kFlagGameCleared},
    {{394, 266}, kFlagLastChallenges},
};

constexpr Point2D kMessageAt = {114, 64};
constexpr Rect kFirstRow = {64, 134, 640, 57};
constexpr Point2D kFirstIconAt = {106, 144};
constexpr Point2D kFirstTextAt = {154, 149};
constexpr int kRowPitch = 70;

// The value of challengeSelection when there is no list to return to; otherwise it holds a
// category from 0 to 4.
constexpr int kNoCategory = -1;

constexpr Point2D RowShift(int row) { return {0, row * kRowPitch}; }

// The challenges' numbers and their events both run in this order.
constexpr int Place(int category, int row) { return category * ChallengeModeObject::kRows + row; }

// Row 1 of category 2 has place 2 * 3 + 1 = 7, so its puzzle is PuzzleOrder(kMainPuzzles + 8) and
// its event is 350 + 7 = 357. Reordering the categories or rows would shift both.
int PuzzleAt(int category, int row) { return PuzzleOrder(kMainPuzzles + 1 + Place(category, row)); }

}  // namespace

ChallengeModeObject::ChallengeModeObject()
    : scene_({kOverlayChallenge, "challenge_bg.bgx", "challenge_sub.bgx"}),
      closeButton_(BackButton(BackButtonPlace())) {
    systemData->eventMode = EventMode::Story;
    for (const Category& category : kCategoryTable) {
        categoryButtons_.Add(ButtonSetup{.at = category.buttonAt,
                                         .sheet = "challenge_btn.spr",
                                         .animation = categoryButtons_.size() + 1,
                                         .alwaysDraw = true,
                                         .pressedOffset = {2, 2},
                                         .clickSound = kSoundClick});
    }
    for (int row = 0; row < kRows; ++row) rowButtons_.Add(kFirstRow + RowShift(row), kSoundClick);
    sound.LoadOtherGroup(kSoundsOfMenus);
    // Checked on entry, before DrawAll reads the flag for the fifth category. The flag is only set
    // here, not cleared.
    if (systemData->GetSolvedNumber() >= kSolvedForLastChallenges) {
        systemData->SetBitFlag(kFlagLastChallenges);
    }
}

void ChallengeModeObject::Do() {
    // With a stored category the list opens at once, and OpenCategory does the fade in, so only
    // the plain path fades in here. If that list is then closed, control goes on to the category
    // loop below.
    if (systemData->challengeSelection == kNoCategory) {
        RunFrame([this] { DrawAll(); });
        draw.FadeInOnly();
    } else if (DoSelect(systemData->challengeSelection)) {
        return;
    }

    do {
        RunFrame([this] { DrawAll(); });
        const std::optional<int> category = FirstClicked(categoryButtons_);
        if (category && DoSelect(*category)) return;
    } while (!closeButton_.Clicked());

    systemData->GameMode = Mode::SecretMenu;
    scene_.Close();
}

void ChallengeModeObject::DrawAll() {
    closeButton_.Process();
    for (int category = 0; category < kCategories; ++category) {
        if (systemData->BitFlag(kCategoryTable[category].flag)) categoryButtons_[category].Process();
    }
}

bool ChallengeModeObject::DoSelect(int category) {
    const auto drawList = [&] { DrawSelect(category); };
    OpenCategory(category);
    do {
        RunFrame(drawList);
        if (const std::optional<int> row = FirstClicked(rowButtons_)) {
            systemData->StartEvent(kEventFirstChallenge + Place(category, *row));
            systemData->nextGameMode = Mode::ChallengeMode;
            // Stored only now, since OpenCategory must still find the old value to choose its
            // fades.
            systemData->challengeSelection = category;
            RunFrame(drawList);
            draw.FadeOutOnly();
            systemData->secretAutoSavePending = true;
            return true;
        }
    } while (!closeButton_.Clicked());
    // This runs a frame with DrawAll, which processes closeButton_ again before the loop in Do
    // tests it. Without that frame, the click that closed the list could also close the whole
    // screen.
    CloseCategory();
    return false;
}

void ChallengeModeObject::OpenCategory(int category) {
    // Fresh means opened from the category buttons: the screens are already visible, so only the
    // main one fades out and in around the change. When the screen starts in a list there is no
    // fade out, and both screens fade in together.
    const bool fresh = systemData->challengeSelection == kNoCategory;
    message_ = AnimationShellObject(Format("challenge_mes%i.spr", category + 1), kMessageAt);
    message_.Position("pos");
    if (fresh) draw.FadeOutOnlyMain();

    for (int row = 0; row < kRows; ++row) {
        const int puzzle = PuzzleAt(category, row);
        // The texts are kept because WriteRows may run in many frames, and the files should not be
        // read each time.
        rowTexts_[row] = PuzzleRowText(puzzle, ReadText("/qtext/t_%i.txt", puzzle));
    }
    WriteRows();
    bgManager.LoadBGXCache(Format("challenge_%i.bgx", category + 1));
    RunFrame([&] { DrawSelect(category); });

    if (fresh) {
        draw.FadeInOnlyMain();
    } else {
        draw.FadeInOnly();
    }
}

void ChallengeModeObject::CloseCategory() {
    // Makes the next category opened count as fresh.
    systemData->challengeSelection = kNoCategory;
    draw.FadeOutOnlyMain();
    font.ClearFontScreenMain();
    bgManager.LoadBGXCache("challenge_bg.bgx");
    RunFrame([this] { DrawAll(); });
    draw.FadeInOnlyMain();
}

void ChallengeModeObject::DrawSelect(int category) {
    message_.Play();
    icon_.Select(category + 1);
    for (int row = 0; row < kRows; ++row) {
        if (systemData->Puzzle(PuzzleAt(category, row)).Solved()) icon_.PlayAt(kFirstIconAt + RowShift(row));
        rowButtons_[row].Process();
    }
    if (pen.Valid()) WriteRows();
    closeButton_.Process();
}

void ChallengeModeObject::WriteRows() {
    for (int row = 0; row < kRows; ++row) {
        const bool pressed = rowButtons_[row].Pressed();
        font.colorIndex = pressed ? kTextRed : kTextBlack;
        font.rubyColorIndex = pressed ? kTextRed : kTextRuby;
        DrawPuzzleRow(kFirstTextAt + RowShift(row), rowTexts_[row]);
    }
    // A pressed last row would otherwise leave its red ruby to whatever is written next.
    font.rubyColorIndex = kTextRuby;
}
