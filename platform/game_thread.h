// The game runs on a thread of its own, in strict alternation with the activity's render thread. Only one
// of the two runs library code at any time, which is why nothing in the library takes a lock.
#pragma once

#include <cstdint>

inline constexpr int kTicksPerSecond = 60;

// The game thread's body, which the game supplies.
[[noreturn]] void GameMain();

// Render thread: lets the game thread run one game frame, starting it the first time.
void OS_Run();

// Game thread: ends the game frame and sleeps until the next OS_Run.
void OS_WaitVBlankIntr();

// Ticks are game frames run, not wall time.
void OS_InitTick();
uint64_t OS_GetTick();
