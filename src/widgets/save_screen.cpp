#include "src/widgets/save_screen.h"

#include "src/graphics/draw.h"
#include "src/graphics/number.h"
#include "src/state/system_data.h"
#include "src/system.h"
#include "src/text/font.h"
#include "src/widgets/standard_buttons.h"

namespace {

// Places are those of the first slot.
constexpr int kSlotPitch = 120;
constexpr Rect kTouchArea = {74, 134, 620, 102};
constexpr Point2D kAutoIconPlace = {64, 111};
constexpr Point2D kSlotMarkPlace = {82, 139};
constexpr Point2D kSolvedPlace = {554, 196};
constexpr Point2D kFoundPlace = {629, 196};
constexpr int kNameY = 142;
constexpr int kPlaceY = 199;
constexpr int kEmptyTextY = 174;

// Japanese gives the play time more room, and the boxes less.
struct Layout {
    int boxWidth = 0;
    int wrapWidth = 0;
    Point2D clearMark;
    Point2D hours;
    Point2D minutes;
};
constexpr Layout kLayout = {340, 306, {484, 139}, {589, 149}, {649, 149}};
constexpr Layout kJapaneseLayout = {307, 289, {449, 139}, {494, 149}, {599, 149}};

struct Stripe {
    int y = 0;
    int height = 0;
    Rgb555 color = kBlack;
};
constexpr int kBoxX = 136;
constexpr Stripe kUsedStripes[] = {{134, 48, 0x2F3F}, {182, 2, 0x0866}, {184, 52, 0x73FF}};
constexpr Stripe kEmptyStripe = {134, 102, 0x56F7};

constexpr int kUndrawnBackButtonX = 559;  // until the first DrawAll
constexpr int kDigitSpacing = 20;
constexpr int kTimeDigits = 2;
constexpr int kCountDigits = 3;

constexpr int kAutoIconAnimation = 1;
constexpr int kSlotMarkAnimation = 2;

const Layout& CurrentLayout() { return IsJapanese() ? kJapaneseLayout : kLayout; }

int InSlot(int slot, int y) { return y + slot * kSlotPitch; }
Point2D InSlot(int slot, Point2D at) { return {at.x, InSlot(slot, at.y)}; }

void DrawStripe(int slot, const Stripe& stripe) {
    draw.DrawBox2({kBoxX, InSlot(slot, stripe.y), CurrentLayout().boxWidth, stripe.height}, stripe.color);
}

}  // namespace

SaveScreenObject::SaveScreenObject()
    : backButton(BackButton({kUndrawnBackButtonX, BackButtonPlace().y}, {1, 1})),
      numbers_("file_numbers.spr"),
      slotMark_("save_icon.spr", {}, kSlotMarkAnimation) {
    for (int slot = 0; slot < kPlayerSlots; ++slot) {
        autoIcons_[slot] =
            AnimationShellObject("save_icon.spr", InSlot(slot, kAutoIconPlace), kAutoIconAnimation);
        slotButtons_[slot].SetupNoGfx({kTouchArea.x, InSlot(slot, kTouchArea.y), kTouchArea.w, kTouchArea.h});
    }
}

void SaveScreenObject::DrawAll() {
    for (int slot = 0; slot < kPlayerSlots; ++slot) DrawSlot(slot);
    axDrawSaveScreen();

    backButton.SetAlwaysDraw(showBack);
    if (!showBack) return;
    backButton.SetPosition(BackButtonPlace());
    backButton.Process();
}

std::optional<int> SaveScreenObject::ProcessSlots() {
    for (oButtonObject& button : slotButtons_) button.Process();
    return FirstClicked(slotButtons_);
}

void SaveScreenObject::DrawSlot(int slot) {
    const SaveHeader& index = systemData->saveIndex;
    const Layout& layout = CurrentLayout();
    if (index.clearedMarks[slot]) {
        numbers_.Select("clear");
        numbers_.PlayAt(InSlot(slot, layout.clearMark));
    }
    if (index.used[slot] && index.used[AutoSaveSlot(slot)]) autoIcons_[slot].Play();
    if (systemData->saveSlot == slot) slotMark_.PlayAt(InSlot(slot, kSlotMarkPlace));

    drawMiniNum(InSlot(slot, layout.hours), index.playHours[slot], kTimeDigits, true);
    drawMiniNum(InSlot(slot, layout.minutes), index.playMinutes[slot], kTimeDigits, true);
    drawMiniNum(InSlot(slot, kSolvedPlace), index.solvedPuzzles[slot], kCountDigits, false);
    drawMiniNum(InSlot(slot, kFoundPlace), index.foundPuzzles[slot], kCountDigits, false);
}

void SaveScreenObject::drawMiniNum(Point2D at, int value, int digits, bool leadingZeros) {
    DrawNumber(numbers_, value, {at, digits, kDigitSpacing, leadingZeros});
}

void axDrawSaveScreen() {
    for (int slot = 0; slot < kPlayerSlots; ++slot) {
        if (systemData->saveIndex.used[slot]) {
            for (const Stripe& stripe : kUsedStripes) DrawStripe(slot, stripe);
        } else {
            DrawStripe(slot, kEmptyStripe);
        }
    }
}

void axDrawSaveScreenText() {
    const SaveHeader& index = systemData->saveIndex;
    const int center = kBoxX + CurrentLayout().boxWidth / 2;
    const ScopedValue wrap(font.wrapWidth, CurrentLayout().wrapWidth);
    CRubi rubi;

    font.ClearFontScreenMain();
    font.colorIndex = kTextBlack;
    for (int slot = 0; slot < kPlayerSlots; ++slot) {
        const auto at = [&](int y) { return TextBlock{.x = center, .y = InSlot(slot, y), .rubi = &rubi}; };
        if (index.used[slot]) {
            font.StringCenter(index.playerNames[slot], at(kNameY));
            font.StringCenter(ReadText("/storytext/map%i.txt", index.info[slot]), at(kPlaceY));
        } else {
            font.StringScreenCenter(ReadText("/stext/sys_600.txt"), at(kEmptyTextY));
        }
    }
}
