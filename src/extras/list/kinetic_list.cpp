/*
 * Draws a scrolling list whose entries slide behind a fixed band, and moves it by flicks, row taps
 * and arrows. The scroll bar holds the position: drawing, the choice in the band and the tapped
 * entry are all worked out from its row or offset. Taps and arrows end in Scroll, which runs whole
 * frames through the owner's draw callback before it returns. That callback has to process the bar
 * and the buttons, because the follow-up calls read what it left there.
 */
#include "src/extras/list/kinetic_list.h"

#include "src/core.h"
#include "src/extras/named_button.h"

namespace {

constexpr int kBarX = 631;
constexpr int kBarTop = 124;
constexpr int kBarBottom = 504;
constexpr int kUpButtonX = 104;
constexpr int kDownButtonX = 184;
constexpr Rect kFirstRow = {159, 139, 477, kRowHeight};

constexpr int kBandRow = 3;
// The y given to drawRow for the entry in the band, 12 pixels below the band's top at 284.
constexpr int kBandEntryY = 296;
constexpr Rect kBand = {104, 284, 520, kRowHeight};
constexpr Rgb555 kBandColor = rgb16(0, 0, 64);
constexpr int kBandAlpha = 5;

constexpr int kScrollFrames = 10;  // for one row
constexpr int kScrollStep = kRowHeight / kScrollFrames;
constexpr float kFastestTap = 0.5f;  // a touch that moves the list faster is a drag

}  // namespace

oButtonObject ListButton(int x, std::string_view name, int clickSound, bool backKey) {
    // The y is the Back button's, so that the buttons below a list stand in line with it.
    return NamedButton(ButtonNames::OffOn(name), {.at = {x, BackButtonPlace().y},
                                                  .sheet = "jiten_btn.spr",
                                                  .clickSound = clickSound,
                                                  .backKey = backKey});
}

KineticList::KineticList(const Look& look, std::function<void()> drawAll)
    : bar(kBarX, kBarTop, kBarBottom),
      drawAll_(std::move(drawAll)),
      firstY_(look.firstY),
      lastY_(look.lastY),
      frameDown_(look.frameDown, look.frameDownAt),
      frameUp_(look.frameUp, look.frameUpAt),
      upButton_(ListButton(kUpButtonX, "up")),
      downButton_(ListButton(kDownButtonX, "down")) {
    if (!look.frameUpAnimation.empty()) frameUp_.Select(look.frameUpAnimation);
    for (int row = 0; row < kRows; ++row) {
        rowButtons_.Add(kFirstRow + Point2D{0, row * kRowHeight}, kSoundClick);
    }
}

void KineticList::Draw(const std::function<void(int entry, int y)>& drawRow) {
    // The rows get a new y as the list moves, so the text of the last frame has to go first.
    font.ClearFontScreenMain();
    draw.DrawBox2(kBand, kBandColor, kBandAlpha);

    // Under the thumb the list moves by whole rows.
    const int base = bar.ThumbHeld() ? bar.Row() * -kRowHeight : ToInt(bar.Offset());
    for (int entry = 0; entry < bar.Rows(); ++entry) {
        // The entry numbered bar.Row() lands in the band: with the thumb held at row 4, base is -4
        // rows, so entry 4 gets y 296 and entry 5 one row height more.
        const int y = base + kBandEntryY + entry * kRowHeight;
        if (InRange(y, firstY_, lastY_)) drawRow(entry, y);
    }
    frameDown_.Play();
    frameUp_.Play();
}

void KineticList::ProcessButtons() {
    upButton_.Process();
    downButton_.Process();
    for (oButtonObject& button : rowButtons_) button.Process();
}

std::optional<int> KineticList::EntryInRow(int row) const {
    // Rows are counted from the top and the band is row 3. With entry 0 in the band, row 5 shows
    // entry 2, while row 0 would be entry -3 and gives nothing.
    const int entry = bar.Row() + row - kBandRow;
    return InRange(entry, 0, bar.Rows() - 1) ? std::optional(entry) : std::nullopt;
}

std::optional<int> KineticList::EntryInBand() const { return EntryInRow(kBandRow); }

void KineticList::FollowRowTaps() {
    // Forgets touches on the rows while the list moves fast, so that the end of a drag does not
    // count as a tap.
    if (std::abs(bar.Speed()) > kFastestTap) {
        for (oButtonObject& button : rowButtons_) button.ResetCheck();
    }
    if (!bar.AtRest() || !bar.PenWasAboveEdge()) return;

    for (int row = 0; row < kRows; ++row) {
        const std::optional<int> entry = EntryInRow(row);
        // The entry is worked out before scrolling, which changes bar.Row(). The band's own row is
        // left out as it is already in place, and one tap ends the search.
        if (entry && row != kBandRow && rowButtons_[row].Clicked()) return BringIntoBand(*entry);
    }
}

// At most one of the loops runs. The entry must exist, since each loop ends only when the bar
// reaches it. From row 4, a tap on entry 6 scrolls down until Row() is 6.
void KineticList::BringIntoBand(int entry) {
    while (bar.Row() > entry) ScrollUp();
    while (bar.Row() < entry) ScrollDown();
}

void KineticList::FollowArrows() {
    // Up wins when both are held. The next look at the arrows comes after a whole scroll, so
    // holding one repeats it.
    if (upButton_.Pressing() || input.Up()) {
        ScrollUp();
    } else if (downButton_.Pressing() || input.Down()) {
        ScrollDown();
    }
}

void KineticList::ScrollUp() { Scroll(kScrollStep); }
void KineticList::ScrollDown() { Scroll(-kScrollStep); }

// Blocks for ten frames. The callback must not itself call FollowRowTaps or FollowArrows, or
// scrolls would start inside this one.
void KineticList::Scroll(int pixelsPerFrame) {
    for (int frame = 0; frame < kScrollFrames; ++frame) {
        bar.addFlickNow(pixelsPerFrame);
        RunFrame(drawAll_);
    }
}
