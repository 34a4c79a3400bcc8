#pragma once

#include <vector>

#include "tools/sound/score.h"

// One channel at the banks' sample rate, never empty. The same score always gives the same samples.
std::vector<float> Synthesise(const Score& score);
