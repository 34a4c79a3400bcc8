#pragma once

#include "src/graphics/animation_shell.h"

// One cup, with the motions of being lifted and poured. Amounts are in tenths of the unit on the labels.
class oCupObject {
public:
    enum class State { Idle, Rising, Floating, Lowering, Receiving, Pouring };

    // It stands on `foot`, the middle of its bottom edge. The capacity is at least 1.
    oCupObject(const AnimationShellObject& picture, Point2D foot, int capacity, int goal);

    // At rest in its place, full or empty.
    void Reset(bool full);

    bool Is(State state) const { return state_ == state; }
    int Amount() const { return amount_; }
    int Capacity() const { return capacity_; }
    // It rests, holding its goal.
    bool Check() const { return Is(State::Idle) && amount_ == goal_; }

    // A touch that began on it has just ended.
    bool Touched() const;
    void Lift() { SetState(State::Rising); }
    // Starts to pour until it is empty or the other is full.
    void PourInto(oCupObject& receiver);

    // One frame of its motion. A tap puts it down if it floats.
    void Process(bool tapped);

    void Draw(Rgb555 liquidColor);
    // As last drawn.
    Point2D ShownCenter() const { return center_ + Point2D{0, bob_}; }

private:
    enum class PourPhase { Climb, Approach, Tip, Drain, Right, Return, Done };

    void SetState(State state);
    void Rise();
    void Lower();
    void Pour();
    void Climb();
    // Each answers whether the cup has arrived.
    bool MoveToTarget();
    bool MoveBack();
    void DoFill();

    void DrawLiquid(Rgb555 color, float tilt) const;

    AnimationShellObject sprite_;
    Point2D home_;
    Point2D center_;
    int capacity_ = 1;
    int goal_ = 0;
    int amount_ = 0;
    State state_ = State::Idle;

    int bob_ = 0;
    float bobPhase_ = 0;  // radians

    PourPhase pourPhase_ = PourPhase::Climb;
    oCupObject* pourTarget_ = nullptr;
    int targetAmount_ = 0;
    int pourAngle_ = 0;  // degrees
};
