// Games in the sample, at the stages from which random play reaches different screens.
#pragma once

#include <vector>

enum class Progress {
    New,      // in the first room
    Midway,   // with the side stories open and half of their pieces found
    Cleared,  // with everything found and the bonus modes open
};

// Makes it the game in play and saves it in the first slot, on a device whose first start is behind it.
void PrepareGame(Progress progress);

// The puzzles that have a parameter script.
std::vector<int> PuzzlesInData();

// GameMain's loop, from the current mode on.
[[noreturn]] void PlayOn();
