/*
 * Draws the bag's upper screen afresh in each frame from the shared game state: the counts, the
 * play time, the medal, a walking figure and the name of the place. The constructor picks the
 * medal and loads the place name, so these two keep their values for as long as the object lives,
 * while Draw reads the counts and the time anew. Positions that depend on the language are chosen
 * at the moment of drawing.
 */
#include "src/story/bag/bag_status.h"

#include <algorithm>

#include "src/core.h"

namespace {

constexpr int kSmall = 25;  // the digits' widths
constexpr int kLarge = 45;

constexpr NumberField kSolved = {{136, 156}, 3, kLarge};
constexpr NumberField kSolvedJapanese = {{136, 131}, 3, kLarge};
constexpr NumberField kFound = {{136, 331}, 3, kLarge};
constexpr NumberField kFoundJapanese = {{136, 306}, 3, kLarge};
constexpr NumberField kCarots = {{364, 121}, 5, kLarge};
constexpr NumberField kHintCoins = {{546, 259}, 3, kSmall};
constexpr Point2D kMedalAt = {336, 239};
constexpr Point2D kWalkerAt = {114, 426};
constexpr Point2D kPlaceCenter = {479, 446};

struct ClockPlaces {
    int hoursX = 0;
    int minutesX = 0;
};
constexpr ClockPlaces kClock = {456, 556};
constexpr ClockPlaces kClockJapanese = {454, 566};
constexpr ClockPlaces kClockKorean = {449, 586};
constexpr int kClockY = 369;
constexpr int kClockPlaces = 2;

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;

constexpr int kWalking = 1;
constexpr int kWornOut = 2;

// The coins that each medal after the first takes.
constexpr int kMedalCoins[] = {31, 51, 81, 101};

}  // namespace

int MedalForHintCoins(int coins) {
    // Counts the thresholds reached, so their order does not matter: 30 coins give 1, and 51 coins
    // reach 31 and 51 and give 3.
    return 1 +
           static_cast<int>(std::ranges::count_if(kMedalCoins, [&](int needed) { return coins >= needed; }));
}

BagStatus::BagStatus()
    : medal_(Format("medal_%i.sbj", MedalForHintCoins(systemData->hintCoins)), kMedalAt),
      walker_("dot_dovric_walk.sbj", kWalkerAt),
      centerLine_("bag_center_line.spr", {}, "bottom") {
    systemDS.LoadText(Format("/storytext/map%i.txt", systemData->slotInfo), place_);
}

void BagStatus::Draw() {
    const int seconds = systemData->GetTime(true);
    // The line is placed by its top, so its current height is taken off the lower edge to make it
    // end there.
    centerLine_.PlayAt({0, GetUnderScreen(kMainScreen) - centerLine_.CurrentHeight()});
    DrawPlayTime(seconds);
    DrawCounts();
    medal_.Play();
    // At kMaxPlayTime and beyond, the figure changes to its second animation.
    walker_.Select(seconds < kMaxPlayTime ? kWalking : kWornOut);
    walker_.Play();

    font.colorIndex = kTextBlack;
    font.StringCenterSub(place_, {.x = kPlaceCenter.x, .y = kPlaceCenter.y, .rubi = &rubi_});
}

void BagStatus::DrawCounts() {
    DrawNumber(largeDigits_, systemData->GetFoundNumber(), IsJapanese() ? kFoundJapanese : kFound);
    DrawNumber(largeDigits_, systemData->GetSolvedNumber(), IsJapanese() ? kSolvedJapanese : kSolved);
    DrawNumber(smallDigits_, systemData->hintCoins, kHintCoins);
    DrawNumber(largeDigits_, systemData->carotTotal, kCarots);
}

void BagStatus::DrawPlayTime(int seconds) {
    const ClockPlaces clock = IsJapanese()                  ? kClockJapanese
                              : OS_GetLanguage() == kKorean ? kClockKorean
                                                            : kClock;
    // Seconds are dropped, not rounded: 3725 seconds are 62 minutes, which show as 1 hour and 2
    // minutes.
    const int minutes = seconds / kSecondsPerMinute;
    DrawNumber(smallDigits_, minutes / kMinutesPerHour, {{clock.hoursX, kClockY}, kClockPlaces, kSmall});
    DrawNumber(smallDigits_, minutes % kMinutesPerHour, {{clock.minutesX, kClockY}, kClockPlaces, kSmall});
}
