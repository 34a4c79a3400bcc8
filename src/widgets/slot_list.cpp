/*
 * Lays out the player slots of a save index: coloured boxes, centred texts, and the marks and
 * numbers beside them. Places are given for the first slot, and Shift moves them down to the
 * others, so a change of pitch or top carries through boxes, texts and figures alike. Boxes and
 * figures are drawn for the current frame, while the texts go to the canvas. The language picks
 * the layout at each call.
 */
#include "src/widgets/slot_list.h"

#include "src/graphics/draw.h"
#include "src/graphics/number.h"
#include "src/system.h"
#include "src/text/font.h"

namespace {

// Places are those of the first slot.
constexpr int kSlotPitch = 120;
constexpr Point2D kAutoIconPlace = {64, 111};
constexpr Point2D kSolvedPlace = {554, 196};
constexpr Point2D kFoundPlace = {629, 196};
constexpr int kNameY = 142;
constexpr int kPlaceY = 199;
constexpr int kEmptyTextY = 174;

// Japanese gives the play time more room, and the boxes less.
struct Layout {
    int boxWidth = 0;
    Point2D clearMark;
    Point2D hours;
    Point2D minutes;
};
constexpr Layout kLayout = {340, {484, 139}, {589, 149}, {649, 149}};
constexpr Layout kJapaneseLayout = {307, {449, 139}, {494, 149}, {599, 149}};

struct Stripe {
    int y = 0;
    int height = 0;
    // A member pointer, so that one constant table of stripes serves lists with different colours.
    Rgb555 SlotColors::*color = nullptr;
};
constexpr int kBoxX = 136;
// The stripes meet without a gap: 134 + 48 = 182, 182 + 2 = 184, and 184 + 52 = 236, which is also
// where the empty stripe ends (134 + 102).
constexpr Stripe kUsedStripes[] = {
    {134, 48, &SlotColors::name}, {182, 2, &SlotColors::rule}, {184, 52, &SlotColors::place}};
constexpr Stripe kEmptyStripe = {134, 102, &SlotColors::empty};

constexpr int kDigitSpacing = 20;
constexpr int kTimeDigits = 2;
constexpr int kCountDigits = 3;

const Layout& CurrentLayout() { return IsJapanese() ? kJapaneseLayout : kLayout; }

}  // namespace

Point2D SlotList::Shift(int slot) const { return {0, top + slot * kSlotPitch}; }

void SlotList::DrawBoxes() const {
    for (int slot = 0; slot < kPlayerSlots; ++slot) {
        const auto drawStripe = [&](const Stripe& stripe) {
            const Rect area = {kBoxX, stripe.y, CurrentLayout().boxWidth, stripe.height};
            draw.DrawBox2(area + Shift(slot), colors.*stripe.color);
        };
        if (index.used[slot]) {
            for (const Stripe& stripe : kUsedStripes) drawStripe(stripe);
        } else {
            drawStripe(kEmptyStripe);
        }
    }
}

void SlotList::WriteTexts() const {
    // 136 + 340 / 2 gives 306, and 136 + 307 / 2 gives 289 in Japanese, as the half is cut off.
    const int center = kBoxX + CurrentLayout().boxWidth / 2;
    CRubi rubi;
    font.colorIndex = kTextBlack;
    for (int slot = 0; slot < kPlayerSlots; ++slot) {
        const auto at = [&](int y) { return TextBlock{.x = center, .y = y + Shift(slot).y, .rubi = &rubi}; };
        if (index.used[slot]) {
            font.StringCenter(index.playerNames[slot], at(kNameY));
            font.StringCenter(ReadText("/storytext/map%i.txt", index.info[slot]), at(kPlaceY));
        } else {
            font.StringScreenCenter(ReadText("/stext/sys_600.txt"), at(kEmptyTextY));
        }
    }
}

void SlotFigures::PlayAutoIcon(const SlotList& list, int slot, AnimationShellObject& icon) {
    // The slot itself has to be used too, so a copy whose player slot is empty gets no icon.
    if (list.index.used[slot] && list.index.used[AutoSaveSlot(slot)])
        icon.PlayAt(kAutoIconPlace + list.Shift(slot));
}

void SlotFigures::DrawClearMark(const SlotList& list, int slot) {
    if (!list.index.clearedMarks[slot]) return;
    numbers_.Select("clear");
    numbers_.PlayAt(CurrentLayout().clearMark + list.Shift(slot));
}

void SlotFigures::DrawFigures(const SlotList& list, int slot) {
    const SaveHeader& index = list.index;
    const Layout& layout = CurrentLayout();
    const Point2D shift = list.Shift(slot);
    // With two digits and leading zeros, 7 hours show as 07; the puzzle counts below leave their
    // spare columns blank.
    drawMiniNum(layout.hours + shift, index.playHours[slot], kTimeDigits, true);
    drawMiniNum(layout.minutes + shift, index.playMinutes[slot], kTimeDigits, true);
    drawMiniNum(kSolvedPlace + shift, index.solvedPuzzles[slot], kCountDigits, false);
    drawMiniNum(kFoundPlace + shift, index.foundPuzzles[slot], kCountDigits, false);
}

void SlotFigures::drawMiniNum(Point2D at, int value, int digits, bool leadingZeros) {
    DrawNumber(numbers_, value, {at, digits, kDigitSpacing, leadingZeros});
}
