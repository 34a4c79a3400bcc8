// What the engine allocates while nothing happens, and what it still holds after a long game.
#pragma once

#include <cstdint>

#include "tests/harness/harness.h"

// Lets the running screen settle, then counts the allocations of kIdleFrames without input, some of them
// drawn.
inline constexpr int kIdleFrames = 300;
int64_t CountIdleAllocations(Harness& game);

struct Footprint {
    int64_t heapBytes = 0;
    int textureIds = 0;
    int glTextures = 0;
};

// Plays rounds of a room, an event and a puzzle with its introduction and result, and answers what is held
// after them. The last round and every tenth before it are drawn.
Footprint PlayRounds(Harness& game, int rounds);
