/*
 * Shows one hint at a time under three tabs and sells those still locked. Opening, switching tabs
 * and buying choose the state, and SetupHintScreen then loads the matching picture and text. The
 * owner calls DrawAll and HandleInput for each frame until the latter answers true, and then
 * Close. Revealed and OnSale read the saved status afresh, so a purchase takes effect at once.
 */
#include "src/puzzle/hints/hint_panel.h"

#include "src/core.h"
#include "src/puzzle/puzzle_buttons.h"

namespace {

constexpr Point2D kTabsAt[kHintsPerPuzzle] = {{64, 44}, {204, 44}, {344, 44}};
constexpr Point2D kBackButtonAt = {564, 44};
constexpr Point2D kTextAt = {74, 94};
constexpr Point2D kJapaneseTextAt = {109, 119};
constexpr Point2D kCoinsAt = {494, 304};
constexpr Point2D kJapaneseCoinsAt = {469, 304};
constexpr int kDigitWidth = 22;

constexpr std::string_view kOpenTabs[kHintsPerPuzzle] = {"hint1", "hint2", "hint3"};
constexpr std::string_view kLockedTabs[kHintsPerPuzzle] = {"hint1l", "hint2l", "hint3l"};

constexpr int kSoundCloseHints = 9;

}  // namespace

HintPanel::HintPanel(Options options)
    : options_(options),
      okButton_(PuzzleYesButton()),
      cancelButton_(PuzzleNoButton()),
      backButton_({.at = kBackButtonAt,
                   .sheet = "buttons.spr",
                   .animation = "modoru",
                   .alwaysDraw = true,
                   .clickSound = kSoundCloseHints,
                   .backKey = true}) {
    // The tab pictures are chosen once, here; later just Buy and OpenFree change them.
    for (int hint = 0; hint < kHintsPerPuzzle; ++hint) {
        hintTabs_[hint] = oButtonObject({.at = kTabsAt[hint],
                                         .sheet = "buttons.spr",
                                         .animation = Revealed(hint) ? kOpenTabs[hint] : kLockedTabs[hint],
                                         .alwaysDraw = true,
                                         .clickSound = kSoundTab});
    }
}

void HintPanel::Open() {
    const PuzzleStatus status = systemData->CurrentPuzzle();
    // Counts down so that the lowest unbought hint wins: with the first one bought, the values are
    // 2, then 1. When all are bought, currentHint_ keeps its former value.
    for (int hint = kHintsPerPuzzle - 1; hint >= 0; --hint) {
        if (!status.HintBought(hint)) currentHint_ = hint;
    }
    if (status.Solved()) currentHint_ = 0;
    free_ = false;
    SetupHintScreen();
}

void HintPanel::OpenFree() {
    currentHint_ = 0;
    free_ = true;
    // The hint may not have been bought, so the tab made by the constructor can still be the
    // locked one.
    hintTabs_[0].Picture().Select(kOpenTabs[0]);
    bgManager.LoadBGXCacheAdd(Format("hint_%i.bgx", 1), kBG2);
    ShowText(systemData->currentQuestion > 0);
}

void HintPanel::DrawAll() {
    DrawTabs();
    if (OnSale()) {
        okButton_.Process();
        cancelButton_.Process();
    }
    backButton_.Process();
    if (OnSale()) DrawHintCoinNumber();
}

bool HintPanel::HandleInput() {
    // A free hint has no tabs to switch and nothing to buy, so other clicks are ignored.
    if (free_) return backButton_.Clicked();

    for (int hint = 0; hint < kHintsPerPuzzle; ++hint) {
        if (hint != currentHint_ && hintTabs_[hint].Clicked()) {
            currentHint_ = hint;
            SetupHintScreen();
            return false;
        }
    }
    if (cancelButton_.Clicked() || backButton_.Clicked()) return true;
    // The panel stays open after a purchase, to show the text.
    if (OnSale() && okButton_.Clicked()) Buy();
    return false;
}

void HintPanel::Close() {
    bgManager.ClearMain2();
    font.ClearFontScreenMain();
    if (currentHint_ >= hintTypes_.size()) currentHint_ = 0;
}

bool HintPanel::Revealed(int hint) const {
    const PuzzleStatus status = systemData->CurrentPuzzle();
    return status.Solved() || status.HintBought(hint);
}

// The coin check also guards Buy, which takes one off without looking.
bool HintPanel::OnSale() const { return !free_ && systemData->hintCoins > 0 && !Revealed(currentHint_); }

void HintPanel::SetupHintScreen() {
    const uint8_t* given = hintTypes_.Find(currentHint_);
    // No entry, or type 0, gives the hint's own place: the second tab, index 1, becomes type 2.
    const int type = given && *given != 0 ? *given : currentHint_ + 1;
    // Types 1 to 3 depend on the purchase with that number. A higher type, such as 5, depends on
    // the first.
    const bool revealed = Revealed(type <= kHintsPerPuzzle ? type - 1 : 0);

    // With coins in hand, an unbought hint of type 2 shows "hint_2_2.bgx"; without any,
    // "hint_2_3.bgx".
    const std::string_view offer = systemData->hintCoins > 0 ? "hint_%i_2.bgx" : "hint_%i_3.bgx";
    bgManager.LoadBGXCacheAdd(Format(revealed ? "hint_%i.bgx" : offer, type), kBG2);
    ShowText(revealed);
}

void HintPanel::ShowText(bool revealed) {
    // Cleared before the early return, so that the text of one tab doesn't remain under a locked
    // one.
    font.ClearFontScreenMain();
    SetPriorities(kMainScreen, {.bg0 = 0, .bg1 = 0});
    if (!revealed) return;

    FixedText<kTextSize> text;
    // The text goes by the tab, not the type: question 12 with the second tab reads "h_12_2.txt".
    rubi_.SetRubi(ReadText("/qtext/h_%i_%i.txt", systemData->currentQuestion, currentHint_ + 1), text);
    font.StringQuestion(CutText(text, options_.textSize - 1),
                        {.at = IsJapanese() ? kJapaneseTextAt : kTextAt, .rubi = &rubi_});
}

void HintPanel::Buy() {
    --systemData->hintCoins;
    okButton_.ResetCheck();
    // Has to be stored before SetupHintScreen, which asks Revealed whether to show the text.
    systemData->CurrentPuzzle().BuyHint(currentHint_);
    hintTabs_[currentHint_].Picture().Select(kOpenTabs[currentHint_]);
    SetupHintScreen();
}

void HintPanel::DrawTabs() {
    for (int hint = 0; hint < kHintsPerPuzzle; ++hint) {
        const bool lowered = options_.lowerCurrentTab && hint == currentHint_;
        hintTabs_[hint].SetPosition(kTabsAt[hint] + Point2D{0, lowered ? 1 : 0});
        // A tab appears once the hint before it is revealed, which keeps the purchases in order.
        if (hint == 0 || Revealed(hint - 1)) hintTabs_[hint].Process();
    }
}

void HintPanel::DrawHintCoinNumber() {
    DrawNumber(coinDigits_, systemData->hintCoins,
               {IsJapanese() ? kJapaneseCoinsAt : kCoinsAt, 3, kDigitWidth});
}
