#pragma once

#include "src/fixed_vector.h"
#include "src/graphics/animation_shell.h"

// One tile: its picture, where it lies, and where the solutions want it.
class oTileObject {
public:
    static constexpr int kNoSlot = -1;
    static constexpr int kMostSolutions = 8;

    // The sprite's position is the tile's home.
    oTileObject(const AnimationShellObject& sprite, int traySlot);

    // Back home, unturned.
    void Reset();
    void PutOn(int newSlot, Point2D at);
    void Turn();

    // One entry for each solution: the number of a board slot, or the complement of any slot's index.
    void AddSolution(int entry) { solutions_.Add(entry); }
    // A tile without an entry for the solution may lie anywhere.
    bool CheckSolution(int solution, int slotNumber) const;

    // Scripts hide a tile by putting it at -1, -1.
    bool Hidden() const;
    bool TouchingMiddle() const;
    void FollowPen();
    void Draw(bool turned);

    Point2D Home() const { return home_; }

    Point2D position;  // of its top-left corner
    int slot = kNoSlot;
    int rotation = 0;  // degrees

private:
    AnimationShellObject sprite_;
    Point2D home_;
    int startSlot_ = kNoSlot;
    FixedVector<int, kMostSolutions> solutions_;
};
