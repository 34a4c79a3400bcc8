/*
 * Adds the award to the stored total before the count runs, so the animation is display only and a
 * tap can cut it short. The total on screen is the new one less what remains: with 100 owned and
 * 20 won, it starts at 120 - 20 = 100.
 */
#include "src/puzzle/result/carot_award.h"

#include "platform/saturate.h"
#include "src/core.h"

namespace {

constexpr NumberField kRemaining = {{324, 149}, 2, 65};
constexpr NumberField kTotal = {{174, 364}, 5, 77};

}  // namespace

CarotAward::CarotAward(int award)
    : remaining_(award, 0), newTotal_(SaturatedInt(int64_t{systemData->carotTotal} + award)) {
    bgManager.LoadBGXCache("carot_get_bg.bgx");
    Draw();
}

void CarotAward::Give() {
    const auto drawAll = [this] { Draw(); };
    systemData->carotTotal = newTotal_;
    CarotCount::StartSound();
    while (!remaining_.Done()) {
        RunFrame(drawAll);
        if (Tapped()) break;
        remaining_.Step();
    }
    remaining_.Finish();
    RunFramesUntil(TappedOrA, drawAll);
}

void CarotAward::Draw() {
    DrawNumber(valueDigits_, remaining_.Value(), kRemaining);
    DrawNumber(totalDigits_, SaturatedInt(int64_t{newTotal_} - remaining_.Value()), kTotal);
}
