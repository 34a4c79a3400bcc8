#pragma once

#include "src/fixed_vector.h"
#include "src/puzzle/cup/cup.h"

// A row of cups, the first one full, that are to hold given amounts. One tap lifts a cup, and the next
// pours it into another.
class oCupManagerObject {
public:
    // A cup that could hold nothing is ignored.
    void AddCup(const AnimationShellObject& picture, Point2D foot, int capacity, int goal);
    void SetLiquidColor(Rgb555 color) { liquidColor_ = color; }

    void Reset();

    // Every cup rests.
    bool CanFloat() const { return Count(oCupObject::State::Idle) == cups_.size(); }
    // One floats and the others rest.
    bool CanPour() const;
    // Every cup rests and holds its goal.
    bool Check() const;

    const oCupObject& Cup(int index) const { return cups_[index]; }
    int PourCount() const { return pourCount_; }

    // One frame for one cup, as Process runs it.
    void ProcessCup(int index, bool tapped);
    // Draws, and with `process` also follows the pen and moves the cups.
    void Process(bool process);

private:
    int Count(oCupObject::State state) const;
    void PourInto(oCupObject& receiver);
    void DrawCupNumbers();
    void DrawAmount(const oCupObject& cup);

    FixedVector<oCupObject, 4> cups_;
    AnimationShellObject numberSprite_{"cup_numbers.spr"};
    int pourCount_ = 0;
    Rgb555 liquidColor_ = 148;  // a dark red
};
