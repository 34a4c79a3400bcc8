#pragma once

#include <cstdint>

#include "platform/game_thread.h"

// The clock of the play time. It counts game frames, so it stands still while the application is away.
inline int64_t SecondsRun() { return static_cast<int64_t>(OS_GetTick() / kTicksPerSecond); }
