/*
 * Holds the weights and decides which plate is heavier and where a released weight comes to rest.
 * Each weight carries its own `where` and `place`, and shelf and plates are searched by these, so
 * there are no separate lists to keep in step. A weight in the hand takes up no place: PickUp
 * takes it out, and RePositionWeight gives it a new one.
 */
#include "src/puzzle/scale/weight_set.h"

#include <algorithm>

#include "src/common.h"

namespace {

using Where = WeightSet::Where;

constexpr Point2D kShelfAt = {89, 428};
constexpr int kPitch = 40;
constexpr int kLeftPlateCenter = 184;
constexpr int kRightPlateCenter = 484;
constexpr Point2D kAnswerAt = {614, 358};

// Where a weight's top-left corner may be let go. A plate's area ends a pixel lower for each step that it
// has sunk.
constexpr Rect kLeftPlateArea = {64, 28, 240, 180};
constexpr Rect kRightPlateArea = {344, 28, 280, 180};
constexpr Rect kAnswerArea = {569, 333, 170, 167};

constexpr int kPlateCapacity = 6;
constexpr int kShuffleSwaps = 50;

void PutOnShelf(oWeightObject& weight, int place) {
    weight.where = Where::Shelf;
    weight.place = place;
    weight.at = kShelfAt + Point2D{kPitch * place, 0};
}

}  // namespace

void WeightSet::AddWeight() {
    if (weights_.Add()) LayOut(weights_.size() - 1);
}

void WeightSet::ChooseOdd(OddKind kind) {
    if (!weights_.empty()) weights_[Random(weights_.size())].oddKind = kind;
}

void WeightSet::Shuffle() {
    if (weights_.empty()) return;
    for (int swap = 0; swap < kShuffleSwaps; ++swap) {
        const int first = Random(weights_.size());
        const int second = Random(weights_.size());
        // Only the odd kind changes hands; each weight keeps its index and so its number.
        std::swap(weights_[first].oddKind, weights_[second].oddKind);
    }
    for (int index = 0; index < weights_.size(); ++index) LayOut(index);
}

void WeightSet::LayOut(int index) {
    weights_[index].SetNumber(index + 1);
    PutOnShelf(weights_[index], index);
}

// Weighing.

int WeightSet::Count(Where where) const {
    return static_cast<int>(std::ranges::count(weights_, where, &oWeightObject::where));
}

bool WeightSet::Contains(Where where, OddKind kind) const {
    return std::ranges::any_of(weights_, [&](const oWeightObject& weight) {
        return weight.where == where && weight.oddKind == kind;
    });
}

bool WeightSet::Outweighs(Where plate, Where other) const {
    if (Count(plate) != Count(other)) return Count(plate) > Count(other);
    // With equal numbers and no odd weight on either plate this is false both ways round, so the
    // beam rests level.
    return Contains(plate, OddKind::Heavy) ||
           (Contains(other, OddKind::Light) && !Contains(plate, OddKind::Light));
}

// Moving.

void WeightSet::PickUp(oWeightObject& weight) {
    // The weight leaves the plate before ArrangePlate counts, so the rest close up around the
    // middle.
    const Where from = std::exchange(weight.where, Where::Hand);
    if (from == Where::LeftPlate || from == Where::RightPlate) ArrangePlate(from);
}

void WeightSet::RePositionWeight(oWeightObject& weight, int tilt) {
    const auto lands = [&](Where plate, Rect area, int sunk) {
        area.h += sunk;
        return InArea(weight.at, area) && Count(plate) < kPlateCapacity;
    };
    if (lands(Where::LeftPlate, kLeftPlateArea, tilt)) {
        PutOnPlate(weight, Where::LeftPlate);
    } else if (lands(Where::RightPlate, kRightPlateArea, -tilt)) {
        PutOnPlate(weight, Where::RightPlate);
    } else if (InArea(weight.at, kAnswerArea) && Count(Where::Answer) == 0) {
        weight.where = Where::Answer;
        weight.at = kAnswerAt;
    } else {
        PutOnShelf(weight, GetFreeSlot(weight.at.x));
    }
}

oWeightObject* WeightSet::Find(Where where, int place) {
    for (oWeightObject& weight : weights_) {
        if (weight.where == where && weight.place == place) return &weight;
    }
    return nullptr;
}

// The place under x, or the one before it, or the next to the right, or the next to the left. There is one
// for every weight.
int WeightSet::GetFreeSlot(int x) {
    const auto isFree = [this](int place) { return !Find(Where::Shelf, place); };
    // An x of 200 gives (200 - 89) / 40 = 2. Far to the left the clamp gives 0, and past the last
    // place 11.
    const int nearest = Clamp((x - kShelfAt.x) / kPitch, 0, kMostWeights - 1);
    if (isFree(nearest)) return nearest;
    if (nearest > 0 && isFree(nearest - 1)) return nearest - 1;
    for (int place = nearest + 1; place < kMostWeights; ++place) {
        if (isFree(place)) return place;
    }
    // Reached only when every place from `nearest` up is taken. The weight being put down holds
    // none, so at most 11 of the 12 are, and the search ends at place 0 at the latest.
    int place = nearest;
    while (!isFree(place)) --place;
    return place;
}

void WeightSet::PutOnPlate(oWeightObject& weight, Where plate) {
    weight.place = 0;
    while (Find(plate, weight.place)) ++weight.place;
    // Set only after the search, which would otherwise find this very weight at every place and
    // never end.
    weight.where = plate;
    ArrangePlate(plate);
}

void WeightSet::ArrangePlate(Where plate) {
    // Three weights on the left start at 184 - 3 * 40 / 2 = 124, and the others stand at 164 and
    // 204. A gap in the places leaves no gap on the plate.
    int x = (plate == Where::LeftPlate ? kLeftPlateCenter : kRightPlateCenter) - Count(plate) * kPitch / 2;
    for (int place = 0; place < kPlateCapacity; ++place) {
        if (oWeightObject* weight = Find(plate, place)) {
            weight->at = {x, kPlateY - weight->Height()};
            x += kPitch;
        }
    }
}
