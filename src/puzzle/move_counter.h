#pragma once

#include <optional>

#include "src/graphics/animation_shell.h"

// The budget of a puzzle in which only so many pieces may leave their places: the number of moves left, which
// jumps when it changes, and the warning that there are none.
class MoveCounter {
public:
    // How finely the jump's height is stepped.
    enum class Jump { Coarse, Fine };

    explicit MoveCounter(Jump jump) : jump_(jump) {}

    void SetNumTouch(int moves) { touchBudget_ = touchesLeft_ = moves; }
    bool AnyCharged() const { return touchesLeft_ < touchBudget_; }
    // Pays for a piece, unless its `taken` says that this is done. False when it cannot be paid for.
    bool Charge(bool& taken);
    void Refund(bool& taken);
    // Gives every move back. The pieces' flags are their owner's to clear.
    void Reset();

    // Once a frame: makes main BG2 follow noMoreTouch.
    void UpdateWarning();
    void Draw();

    bool noMoreTouch = false;

private:
    struct Bounce {
        float scale = 1;
        float phase = 0;
    };

    void NumberAnimation();

    Jump jump_;
    AnimationShellObject counterSprite_{"matchnum.spr"};
    int touchBudget_ = 0;
    int touchesLeft_ = 0;
    std::optional<Bounce> bounce_;
    bool warningShown_ = false;
};
