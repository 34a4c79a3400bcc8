/*
 * Draws the charm points as a labelled counter, and any other number centred on the sub screen.
 */
#include "src/extras/top_secret/points_counter.h"

#include <algorithm>

#include "src/core.h"

namespace {

// From the counter's place.
constexpr Point2D kCaptionOffset = {-320, -10};
constexpr Point2D kPlateOffset = {-60, -10};
constexpr Point2D kDigitsOffset = {-12, 0};

constexpr int kPlaces = 5;
constexpr int kDigitWidth = 22;
// Half of ten places, 10 * 22 / 2, so it has to follow kDigitWidth.
constexpr int kSubFieldCenter = 110;

}  // namespace

void TopSecretCoinObject::DrawAll() {
    labels_.Select("0");
    labels_.PlayAt(at_ + kCaptionOffset);
    labels_.Select("1");
    labels_.PlayAt(at_ + kPlateOffset);
    DrawNumber(digits_, systemData->charmPoints, {at_ + kDigitsOffset, kPlaces, kDigitWidth});
}

void TopSecretCoinObject::DrawPointSub(Point2D at, int value) {
    const int places = std::min(CountDigits(value), kPlaces);
    // Three digits are 66 wide, so they start 110 - 33 = 77 to the right.
    at.x += kSubFieldCenter - places * kDigitWidth / 2;
    DrawNumber(subDigits_, value, {at, places, kDigitWidth});
}
