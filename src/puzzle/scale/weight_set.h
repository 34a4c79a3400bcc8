#pragma once

#include <span>

#include "src/fixed_vector.h"
#include "src/puzzle/scale/weight.h"

// The weights of a balance puzzle and where they lie: on the shelf, on a plate, or in the answer place.
class WeightSet {
public:
    using OddKind = oWeightObject::OddKind;
    using Where = oWeightObject::Where;

    static constexpr int kMostWeights = 12;
    static constexpr int kPlateY = 208;  // of a level plate's top

    void AddWeight();
    // Makes one of the weights, if there are any, an odd one.
    void ChooseOdd(OddKind kind);
    // Lays them all on the shelf in a new order, and numbers them anew.
    void Shuffle();

    std::span<oWeightObject> All() { return weights_; }
    void PickUp(oWeightObject& weight);
    // Puts a held weight down where it is now, or else on the shelf. The left plate has sunk by `tilt` steps.
    void RePositionWeight(oWeightObject& weight, int tilt);

    int Count(Where where) const;
    // Unequal numbers of weights decide; the odd weight only decides between equal ones.
    bool LeftHeavy() const { return Outweighs(Where::LeftPlate, Where::RightPlate); }
    bool RightHeavy() const { return Outweighs(Where::RightPlate, Where::LeftPlate); }
    // An odd weight lies in the answer place.
    bool Check() const {
        return Contains(Where::Answer, OddKind::Heavy) || Contains(Where::Answer, OddKind::Light);
    }

private:
    bool Contains(Where where, OddKind kind) const;
    bool Outweighs(Where plate, Where other) const;

    oWeightObject* Find(Where where, int place);
    void LayOut(int index);
    int GetFreeSlot(int x);
    void PutOnPlate(oWeightObject& weight, Where plate);
    void ArrangePlate(Where plate);

    FixedVector<oWeightObject, kMostWeights> weights_;
};
