/*
 * Lists the missed puzzles six to a page and starts the one the player picks and confirms. The
 * constructor collects them once into missed_, and page_ together with a row finds an entry in it.
 * Texts are written only when something changes, by DrawList or the question, while DrawAll draws
 * the sprites and processes the buttons in each frame. The question runs its own frame loop inside
 * FollowInput, so the list's input waits until it is answered.
 */
#include "src/extras/challenge/keeper_mode.h"

#include "src/core.h"
#include "src/extras/challenge/puzzle_row.h"
#include "src/extras/named_button.h"
#include "src/sound/sound_ids.h"
#include "src/text/puzzle_name.h"
#include "src/widgets/band.h"

namespace {

constexpr int kBackX = 549;
constexpr int kPrevX = 101;
constexpr int kNextX = 314;
constexpr int kButtonRise = 70;
constexpr Rect kFirstRow = {141, 119, 500, 45};
constexpr Point2D kFirstTextAt = {144, 119};
constexpr int kRowPitch = 55;
constexpr Point2D kPageAt = {614, 54};
constexpr Point2D kPageCountAt = {664, 54};
constexpr int kDigitWidth = 15;
constexpr TextBlock kNothingMissed = {.y = 229, .extra = 6};

constexpr Point2D kWindowAt = {124, 99};
constexpr TextBlock kQuestion = {.y = 189, .extra = 10};
constexpr Point2D kYesAt = {404, 294};
constexpr Point2D kNoAt = {164, 294};

constexpr int kEventMissedPuzzle = 300;
constexpr int kSoundLeave = 50;

constexpr Point2D RowShift(int row) { return {0, row * kRowPitch}; }

oButtonObject KeeperButton(int x, std::string_view name, int clickSound) {
    const Point2D at = {x, GetUnderScreen(kMainScreen) - kButtonRise};
    return NamedButton(ButtonNames::OffOn(name),
                       {.at = at, .sheet = "keeper_btn.spr", .clickSound = clickSound});
}

// The block is taken by value, so the shared constants stay unchanged. The result points at the
// caller's rubi, which must live until the text is drawn.
TextBlock WithRuby(TextBlock block, CRubi& rubi) {
    block.rubi = &rubi;
    return block;
}

}  // namespace

KeeperModeObject::KeeperModeObject()
    : scene_({kOverlayKeeper, "keeper_bg.bgx", "keeper_sub.bgx"}),
      backButton_(KeeperButton(kBackX, "modoru", kSoundLeave)),
      prevButton_(KeeperButton(kPrevX, "mae", kSoundPage)),
      nextButton_(KeeperButton(kNextX, "tsugi", kSoundPage)),
      yesButton_(YesButton(kYesAt)),
      noButton_(NoButton(kNoAt)),
      questionWindow_("keeper_win.spr", kWindowAt) {
    SetPriorities(kMainScreen, {.bg0 = 1, .bg1 = 0, .bg2 = 0, .bg3 = 3});
    SetPriorities(kSubScreen, {.bg1 = 0});
    objTileManager.objPriority = 0;

    backButton_.backKey = true;
    questionWindow_.Select("gfx");
    for (int row = 0; row < kRows; ++row) rowButtons_.Add(kFirstRow + RowShift(row), kSoundClick);
    CreateKeeperList();
    sound.LoadOtherGroup(kSoundsOfKeeper);
    // The band stays off until Do turns it on for the run of the screen.
    extraBand->SetBandID(kBandNone);
}

void KeeperModeObject::CreateKeeperList() {
    for (int number = 1; number <= kNumberedPuzzles; ++number) {
        // missed_ holds what PuzzleOrder returns, not the running number, but in the order of the
        // numbers. It has room for kNumberedPuzzles, so it cannot overflow even if all are missed.
        if (systemData->IsMissedPuzzle(PuzzleOrder(number))) missed_.Add(PuzzleOrder(number));
    }
}

// Rounds up: 6 puzzles give 5 / 6 + 1 = 1 page, and 7 give 6 / 6 + 1 = 2. An empty list gives -1 /
// 6 + 1 = 1 as long as size() is signed, so TurnPage does not divide by zero.
int KeeperModeObject::Pages() const { return (missed_.size() - 1) / kRows + 1; }

void KeeperModeObject::Do() {
    systemDS.PreFrameProcess();
    extraBand->SetBandID(kBandRoom);
    // The text has to be written before the fade in, because DrawAll does not write it.
    DrawList();
    DrawAll(false);
    video.VSyncProcess();
    draw.FadeInOnly();

    RunFramesUntil([this] { return FollowInput(); }, [this] { DrawAll(false); });
    scene_.Close();
    extraBand->SetBandID(kBandNone);
}

void KeeperModeObject::DrawList() {
    font.ClearFontScreenMain();
    if (missed_.empty()) {
        CRubi rubi;
        font.StringCenter(ReadText("/stext/sys_700.txt"), WithRuby(kNothingMissed, rubi));
    }
    for (int row = 0; row < kRows; ++row) {
        if (const int* puzzle = PuzzleInRow(row)) {
            DrawPuzzleRow(kFirstTextAt + RowShift(row), PuzzleRowText(*puzzle, titles_[*puzzle]));
        }
    }
}

void KeeperModeObject::DrawAll(bool asking) {
    extraBand->Process();
    backButton_.Process(!asking);
    if (Pages() > 1) {
        prevButton_.Process(!asking);
        nextButton_.Process(!asking);
    }
    if (asking) {
        questionWindow_.Play();
        yesButton_.Process();
        noButton_.Process();
    } else {
        for (oButtonObject& button : rowButtons_) button.Process();
    }
    DrawPageNumber(page_ + 1, kPageAt);
    DrawPageNumber(Pages(), kPageCountAt);
}

void KeeperModeObject::DrawPageNumber(int number, Point2D at) {
    // Writes two digits, so it suits numbers up to 99: page 7 appears as 0 and 7, the second 15
    // pixels to the right.
    for (const int digit : {number / 10, number % 10}) {
        pageDigits_.Select(Format("%d", digit));
        pageDigits_.PlayAt(at);
        at.x += kDigitWidth;
    }
}

bool KeeperModeObject::FollowInput() {
    if (prevButton_.Clicked()) TurnPage(-1);
    if (nextButton_.Clicked()) TurnPage(1);

    for (int row = 0; row < kRows; ++row) {
        const int* puzzle = PuzzleInRow(row);
        // DrawAll processes all six row buttons, even on a short last page, so a click may land on
        // a row without a puzzle.
        if (!puzzle || !rowButtons_[row].Clicked()) continue;
        if (DoQuestionYesNo(*puzzle)) {
            // All missed puzzles share one event, so the puzzle itself is passed on as the current
            // question.
            systemData->SetCurrentQuestion(*puzzle);
            systemData->StartEvent(kEventMissedPuzzle);
            systemData->eventMode = EventMode::Story;
            systemData->nextGameMode = Mode::Event;
            return true;
        }
        // The question cleared the list's text, so after a "no" it is written again.
        DrawList();
    }

    if (!backButton_.Clicked()) return false;
    systemData->currentRoom = kRoomOfKeeper;
    systemData->GameMode = Mode::Room;
    return true;
}

void KeeperModeObject::TurnPage(int step) {
    // Wraps at both ends: with 3 pages, back from page 0 gives (0 - 1 + 3) % 3 = 2.
    page_ = (page_ + step + Pages()) % Pages();
    DrawList();
}

bool KeeperModeObject::DoQuestionYesNo(int puzzle) {
    // The two buttons are kept between questions, so an earlier answer must not carry over into
    // this one.
    yesButton_.ResetCheck();
    noButton_.ResetCheck();
    font.ClearFontScreenMain();
    CRubi rubi;
    WithPuzzleName(puzzle, titles_[puzzle], [](FormatArguments name) {
        // TmpStr is a shared buffer, so it is drawn right after it is filled.
        ReplaceJoshiAndText(TmpStr, ReadText("/stext/sys_203.txt"), name);
    });
    font.StringScreenCenter(TmpStr, WithRuby(kQuestion, rubi));

    bool yes = false;
    // The assignment inside the condition keeps the answer: yes is true if that button ended the
    // loop, and false if the other did.
    RunFramesUntil([&] { return (yes = yesButton_.Clicked()) || noButton_.Clicked(); },
                   [this] { DrawAll(true); });
    font.ClearFontScreenMain();
    return yes;
}
