/*
 * Fills and draws the card of one puzzle. Two scripts run by the constructor hand over the info
 * texts and carot values of the puzzles, which are kept by puzzle id. Show then loads the picture
 * and writes the texts once per puzzle, while DrawTopScreen draws the medal, number, hints and
 * carots anew in each frame from the puzzle's current status.
 */
#include "src/extras/index/puzzle_card.h"

#include <algorithm>

#include "src/core.h"
#include "src/state/puzzle_numbers.h"

namespace {

struct Layout {
    int titleY = 0;
    Point2D numberAt;
    Point2D firstHintAt;
};

constexpr Layout kJapaneseLayout = {76, {181, 71}, {351, 331}};
constexpr Layout kOtherLayout = {104, {181, 63}, {369, 331}};
constexpr Point2D kPrizeAt = {84, 54};
constexpr Point2D kCarotsAt = {569, 89};
constexpr Point2D kFullCarotsAt = {631, 89};
constexpr int kInfoX = 459;
constexpr int kInfoTopY = 401;
constexpr int kInfoBottomY = 454;
constexpr int kDigitWidth = 17;
constexpr int kHintPitch = 42;

// The values are the animation numbers that DrawDovricPrize selects in the prize sheet, so their
// order must match the sheet.
enum Medal : int { kFlawless = 1, kFirstTry, kSolved, kUnsolved };

const Layout& CurrentLayout() { return IsJapanese() ? kJapaneseLayout : kOtherLayout; }

// Wrong answers weigh more than hints: one wrong answer gives kSolved with or without hints, while
// no wrong answer and one hint give kFirstTry.
Medal MedalFor(PuzzleStatus status) {
    if (!status.Solved()) return kUnsolved;
    if (status.WrongAnswers() > 0) return kSolved;
    for (int hint = 0; hint < kHintsPerPuzzle; ++hint) {
        if (status.HintBought(hint)) return kFirstTry;
    }
    return kFlawless;
}

void WriteLine(std::string_view line, int x, int y) {
    CRubi rubi;
    font.StringCenterLine(line, {.x = x, .y = y, .screen = kSubScreen, .rubi = &rubi});
}

}  // namespace

PuzzleCard::PuzzleCard() {
    // Each script calls back into the setters below, which need the name lists and carots_; as
    // members they are ready before this body runs.
    RunScript("/script/qinfo/qscript.gds", *this);
    RunScript("/script/pcarot/pscript.gds", *this);
}

void PuzzleCard::SetQuestionInfo(int puzzle, Text text1, Text text2) {
    // The size of carots_ bounds the info texts as well, so ids outside 0 to 255 are dropped in
    // both setters.
    if (!IsIndex(puzzle, carots_)) return;
    infoTop_.SetName(puzzle, text1);
    // A puzzle that was missed has moved to the keeper's.
    const bool missed = systemData->BitFlag(kFlagMissedPuzzles + puzzle);
    // The flag is read while the script runs, so the line stays as it was for the life of the
    // card. The text from the map file is a temporary that lasts until SetName returns.
    infoBottom_.SetName(puzzle, missed ? ReadText<64>("/storytext/map%i.txt", kRoomOfKeeper).view() : text2);
}

void PuzzleCard::SetQuestionCarot(int puzzle, int first, int second, int third) {
    if (!IsIndex(puzzle, carots_)) return;
    carots_[puzzle] = {static_cast<uint8_t>(first), static_cast<uint8_t>(second),
                       static_cast<uint8_t>(third)};
}

void PuzzleCard::Show(int puzzle, Text title) {
    const Path picture = Format("jiten_q%i.bgx", puzzle);
    // Puzzle 12 looks for jiten_q12.bgx; a puzzle without a picture gets the common one.
    bgManager.LoadSubBGXCacheAdd(bgManager.Exists(picture) ? picture.view() : "jiten_q00.bgx", kBG2);

    // The old texts go first, or the new lines would be written over them.
    font.ClearFontScreenSub();
    WriteLine(title, kCenterX, CurrentLayout().titleY);
    WriteLine(infoTop_.Name(puzzle), kInfoX, kInfoTopY);
    WriteLine(infoBottom_.Name(puzzle), kInfoX, kInfoBottomY);
}

void PuzzleCard::DrawTopScreen() {
    // With no puzzle shown, an empty status is used instead of looking up puzzle 0.
    const PuzzleStatus status = shownPuzzle_ != 0 ? systemData->Puzzle(shownPuzzle_) : PuzzleStatus{};
    DrawDovricPrize(status);
    DrawNumber(topDigits_, PuzzleNumber(shownPuzzle_), {CurrentLayout().numberAt, 3, kDigitWidth, true});
    DrawHints(status);
    DrawNumberCarot(status);
}

void PuzzleCard::DrawDovricPrize(PuzzleStatus status) {
    prizeSprite_.Select(MedalFor(status));
    prizeSprite_.PlayAt(kPrizeAt);
}

void PuzzleCard::DrawHints(PuzzleStatus status) {
    for (int hint = 0; hint < kHintsPerPuzzle; ++hint) {
        if (!status.HintBought(hint)) continue;
        // Hints count from 0 and their animations from 1. A hint not bought leaves its place open:
        // with only the first and third, the marks stand 84 apart.
        hintMarks_.Select(hint + 1);
        hintMarks_.PlayAt(CurrentLayout().firstHintAt + Point2D{hint * kHintPitch, 0});
    }
}

void PuzzleCard::DrawNumberCarot(PuzzleStatus status) {
    const Carots& carots = carots_[shownPuzzle_];
    // Wrong answers past the second cost nothing more. With carots of 30, 27 and 24, five wrong
    // answers give level 2 and so 24, drawn beside the full 30.
    const size_t level = std::min<size_t>(status.WrongAnswers(), carots.size() - 1);
    DrawNumber(topDigits_, carots[level], {kCarotsAt, 2, kDigitWidth});
    DrawNumber(topDigits_, carots.front(), {kFullCarotsAt, 2, kDigitWidth});
}
