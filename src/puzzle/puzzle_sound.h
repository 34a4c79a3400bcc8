#pragma once

#include <algorithm>
#include <span>

#include "src/sound/sound.h"
#include "src/state/system_data.h"

// An effect, and the one that a few puzzles play in its place.
struct PuzzleSound {
    int usual = kNoSound;
    int own = kNoSound;
    std::span<const int> puzzles;

    int Id() const { return std::ranges::count(puzzles, systemData->currentQuestion) > 0 ? own : usual; }
    void Play() const { sound.PlaySound(Id()); }
};
