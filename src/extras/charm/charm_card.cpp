/*
 * Draws either the summary or one charm, depending on whether charm_ holds a number. ShowSummary
 * and ShowCharm switch between the two and write or clear the text once, while Draw repeats the
 * sprites in each frame. The two views share window_, so each selects its own animation before
 * drawing it.
 */
#include "src/extras/charm/charm_card.h"

#include "src/core.h"
#include "src/extras/charm/charms.h"
#include "src/state/param.h"

namespace {

constexpr Point2D kTitleAt = {156, 36};
constexpr int kFootX = 77;
constexpr int kFootHeight = 16;
constexpr Point2D kOutOfSight = {-1000, -1000};
constexpr int kPointPlaces = 5;

// The summary.
constexpr Point2D kSummaryWindowAt = {128, 144};
constexpr Point2D kOwnedAt = {308, 239};
constexpr Point2D kTotalAt = {396, 239};
constexpr Point2D kPercentAt = {516, 239};
constexpr Point2D kFoundInRoomsAt = {560, 295};
constexpr Point2D kAllPointsAt = {606, 347};
constexpr int kPromptMarginTop = 344;
constexpr int kPromptBaseY = 320;
// The touch prompt's cycle in frames: hidden for frames 0 to 20 and visible for 21 to 59, so 21
// frames off and 39 on.
constexpr int kBlinkPeriod = 60;
constexpr int kBlinkLastHidden = 20;

// One charm.
constexpr Point2D kCharmWindowAt = {128, 372};
constexpr Point2D kCharmAt = {384, 242};
constexpr Point2D kCharmShadowAt = {392, 250};
constexpr int kNumberY = 387;
constexpr int kNameY = 432;
constexpr Point2D kPointsLabelAt = {154, 477};
constexpr Point2D kCharmPointsAt = {600, 480};
constexpr Point2D kViaRoomAt = {200, 386};
constexpr Point2D kViaTagAt = {532, 386};
constexpr float kViaTagScale = 0.5f;

}  // namespace

void CharmCard::ShowSummary() {
    charm_.reset();
    font.ClearFontScreenSub();
}

void CharmCard::ShowCharm(int charm) {
    charm_ = charm;
    CRubi rubi;
    // Removes the text of the charm shown before, as one charm may follow another without the
    // summary in between.
    font.ClearFontScreenSub();
    font.StringCenterSub(CharmName(charm), {.y = kNameY, .rubi = &rubi});
    font.StringCenterSub(TextWithNumber("/stext/sys_310.txt", charm, "%02d"), {.y = kNumberY, .rubi = &rubi});
    rubi.SetRubi(ReadText("/stext/sys_311.txt"), TmpStr);
    font.StringSub(TmpStr, {.at = kPointsLabelAt, .rubi = &rubi});

    // Prepared for any charm; DrawCharm decides whether this mark is shown.
    viaTagCharm_.Select(SmallCharmPicture(charm));
    viaTagCharm_.Position(kViaTagAt);
    viaTagCharm_.scale = kViaTagScale;
    bigCharm_.Select(LargeCharmPicture(charm));
}

void CharmCard::Preload() { bigCharm_.PlayAt(kOutOfSight); }

void CharmCard::Draw() {
    foot_.PlayAt({kFootX, GetUnderScreen(kSubScreen) - kFootHeight});
    title_.PlayAt(kTitleAt);
    if (charm_) {
        DrawCharm(*charm_);
    } else {
        DrawSummary();
    }
    // Advances while a charm is shown too, so the prompt may return at any point of its cycle.
    blinkFrame_ = (blinkFrame_ + 1) % kBlinkPeriod;
}

void CharmCard::DrawSummary() {
    const int owned = systemData->GetCharmCount();
    window_.Select("0");
    window_.PlayAt(kSummaryWindowAt);
    DrawCharmCount(countDigits_, kOwnedAt, owned);
    DrawCharmCount(countDigits_, kTotalAt, kCharmsInBox);
    // The division rounds down, so 50 of 51 charms give 5000 / 51 = 98, and 100 appears only for
    // the full set.
    DrawCharmCount(countDigits_, kPercentAt, owned * 100 / kCharmsInBox);
    DrawCharmCount(countDigits_, kFoundInRoomsAt, CountListedCharms(systemData->secretCoinCharms));
    DrawPoints(kAllPointsAt, systemData->charmPoints);

    // Without an owned charm a tap on a cell would show nothing, so there is no prompt.
    if (owned == 0 || blinkFrame_ <= kBlinkLastHidden) return;
    // Half of the room is added to the base height: if the screen's lower edge lies 20 pixels
    // further down, the prompt moves down by 10.
    const int room = GetUnderScreen(kSubScreen) + touchPrompt_.CurrentHeight() - kPromptMarginTop;
    touchPrompt_.Position({0, kPromptBaseY + room / 2});
    touchPrompt_.CenterX();
    touchPrompt_.Play();
}

void CharmCard::DrawCharm(int charm) {
    window_.Select("1");
    window_.PlayAt(kCharmWindowAt);
    // The shadow lies 8 pixels right of and below the picture, and must be drawn before it.
    bigCharm_.Position(kCharmShadowAt);
    bigCharm_.PlayCenterShadow();
    bigCharm_.Position(kCharmAt);
    bigCharm_.PlayCenter();
    DrawPoints(kCharmPointsAt, paramManager->GetCharmPoint(charm));
    // The two marks are independent: a charm found both ways shows both.
    if (systemData->tagCharms.Test(charm)) viaTagCharm_.PlayScale();
    if (systemData->secretCoinCharms.Test(charm)) viaRoomMark_.PlayAt(kViaRoomAt);
}

void CharmCard::DrawPoints(Point2D onesAt, int points) {
    // Callers give the place of the ones digit, while DrawNumber gets the leftmost of the five
    // places, four digit widths further left.
    const Point2D at = onesAt - Point2D{(kPointPlaces - 1) * kCharmDigitWidth, 0};
    DrawNumber(pointDigits_, points, {at, kPointPlaces, kCharmDigitWidth});
}
