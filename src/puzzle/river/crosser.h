#pragma once

#include "src/graphics/animation_shell.h"

enum class Bank { Left, Right };

// An animal, a cabbage or the man at the river.
class oRiverCrosserObject {
public:
    enum class Kind { Wolf, Chicken, Sheep, Cabbage, Man };
    enum class State { OnBank, OnRaft, Eaten };

    // `home` is its top-left corner on the left bank. On the right bank it stands at the mirror image.
    oRiverCrosserObject(Kind kind, Point2D home);

    bool Is(Kind kind) const { return kind_ == kind; }
    bool StandsOn(Bank bank) const { return state_ == State::OnBank && bank_ == bank; }
    bool OnRaft() const { return state_ == State::OnRaft; }
    bool Eaten() const { return state_ == State::Eaten; }
    // The bank that it is on, or came from.
    Bank Side() const { return bank_; }
    int Seat() const { return seat_; }

    void Land(Bank bank);
    void Board(int seat);
    void Eat() { state_ = State::Eaten; }

    // The touch began on it, and it is not the man.
    bool Touched() const;
    void FollowPen();
    // It has been dragged far enough to change between a bank and the raft, which lies at `raftSide`.
    bool MoveOk(Bank raftSide) const;

    // The look for that side of the river; only a chicken can look afraid.
    void SelectLook(Bank side, bool afraid = false);
    int Width() const { return sprite_.CurrentWidth(); }
    void DrawOnBank();
    void DrawOnRaft(Point2D bottomLeft);
    void DrawHeld() { sprite_.PlayAt(dragAt_); }

private:
    Point2D BankPlace() const;

    AnimationShellObject sprite_;
    Kind kind_ = Kind::Wolf;
    State state_ = State::OnBank;
    Bank bank_ = Bank::Left;
    int seat_ = 0;
    Point2D home_;
    Point2D dragAt_;
    Point2D raftAt_;  // where it was last drawn there
};
