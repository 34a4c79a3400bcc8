/*
 * Decides what a tap on a cup means, then moves and draws the whole row. The rules rest on
 * counting cups by state: a lift needs all of them idle, and a pour needs one floating and the
 * rest idle, so no second move can start during a motion. The cups move the liquid themselves;
 * this class picks the pair and counts the pours.
 */
#include "src/puzzle/cup/cup_manager.h"

#include <algorithm>

#include "src/core.h"

namespace {

using State = oCupObject::State;

constexpr int kDigitWidth = 17;
constexpr NumberField kCounter = {.at = {354, 53}, .places = 3, .spacing = kDigitWidth};
// Only these cups have labels.
constexpr Point2D kCapacitiesAt[] = {{146, 390}, {326, 390}, {506, 390}};

constexpr int kTenths = 10;
constexpr int kMostPours = 999;

constexpr int kSoundLift = 165;

}  // namespace

void oCupManagerObject::AddCup(const AnimationShellObject& picture, Point2D foot, int capacity, int goal) {
    // The liquid's height is found by dividing by the capacity, so it must not be 0.
    if (capacity <= 0) return;
    if (oCupObject* cup = cups_.Add(picture, foot, capacity, goal)) cup->Reset(cup == cups_.begin());
}

void oCupManagerObject::Reset() {
    for (oCupObject& cup : cups_) cup.Reset(&cup == cups_.begin());
    pourCount_ = 0;
}

int oCupManagerObject::Count(State state) const {
    return static_cast<int>(
        std::ranges::count_if(cups_, [&](const oCupObject& cup) { return cup.Is(state); }));
}

bool oCupManagerObject::CanPour() const {
    return Count(State::Floating) == 1 && Count(State::Idle) == cups_.size() - 1;
}

bool oCupManagerObject::Check() const { return std::ranges::all_of(cups_, &oCupObject::Check); }

void oCupManagerObject::Process(bool process) {
    if (process) {
        for (int index = 0; index < cups_.size(); ++index) ProcessCup(index, cups_[index].Touched());
    }
    for (oCupObject& cup : cups_) cup.Draw(liquidColor_);
    DrawCupNumbers();
    DrawNumber(numberSprite_, pourCount_, kCounter);
}

void oCupManagerObject::ProcessCup(int index, bool tapped) {
    oCupObject& cup = cups_[index];
    if (tapped && cup.Is(State::Idle)) {
        // Tapping an empty cup when all rest does nothing, and neither does tapping a full one
        // while another floats. A tap on the floating cup itself skips this block and reaches
        // cup.Process, which puts it down.
        if (CanFloat() && cup.Amount() > 0) {
            sound.PlaySound(kSoundLift);
            cup.Lift();
        } else if (CanPour() && cup.Amount() < cup.Capacity()) {
            sound.PlaySound(kSoundClick);
            PourInto(cup);
        }
    }
    // A tap that has just lifted the cup is passed on too, but is harmless there: the cup is still
    // rising, and only a floating one reacts.
    cup.Process(tapped);
}

void oCupManagerObject::PourInto(oCupObject& receiver) {
    for (oCupObject& cup : cups_) {
        if (cup.Is(State::Floating)) cup.PourInto(receiver);
    }
    // The counter has three places, so the count stops at 999.
    pourCount_ = std::min(pourCount_ + 1, kMostPours);
}

void oCupManagerObject::DrawCupNumbers() {
    const int labelled = std::min<int>(cups_.size(), std::size(kCapacitiesAt));
    for (int index = 0; index < labelled; ++index) DrawAmount(cups_[index]);
    for (int index = 0; index < labelled; ++index) {
        DrawNumber(numberSprite_, cups_[index].Capacity() / kTenths, {kCapacitiesAt[index], 2, kDigitWidth});
    }
}

// Centred on the cup, and upright however that tips.
void oCupManagerObject::DrawAmount(const oCupObject& cup) {
    const auto drawDigit = [&](int digit, int dx) {
        numberSprite_.Select(digit + 1);
        numberSprite_.Position(cup.ShownCenter() + Point2D{dx, 0});
        numberSprite_.PlayRotate(0.0f);
    };
    // Tenths are cut off, not rounded: 57 shows as 5. Two digits sit at -8 and +9, which keeps
    // them 17 pixels apart.
    const int units = cup.Amount() / kTenths;
    if (units < 10) return drawDigit(units, 0);
    drawDigit(units / 10, -kDigitWidth / 2);
    drawDigit(units % 10, kDigitWidth - kDigitWidth / 2);
}
