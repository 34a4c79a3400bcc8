// What the memory tests check, at full length.
#include "bench/bench.h"
#include "src/core.h"
#include "tests/memory/footprint.h"
#include "tests/memory/scenes.h"
#include "tests/solutions/puzzle_play.h"

namespace {

constexpr int kFewRounds = 10;
constexpr int kManyRounds = 1000;

// Counting starts only after a room or puzzle has been entered, so what loading allocates is left
// out. The counts add up over all of them, and a single allocation misses the target.
void IdleAllocations(benchmark::State& state) {
    Harness& game = Game();
    int64_t allocations = 0;
    while (state.KeepRunning()) {
        for (const int room : kSampleRooms) {
            EnterRoom(game, room);
            allocations += CountIdleAllocations(game);
            LeaveRoom(game);
        }
        for (const auto& [id, solve] : SampleSolutions()) {
            systemData->tileStateSaved = false;  // or the tiles would lie as in the puzzle before
            StartPuzzle(game, id);
            allocations += CountIdleAllocations(game);
            solve(game);
            EXPECT_TRUE(FinishPuzzle(game)) << "puzzle " << id;
        }
    }
    testing::Message figure;
    figure << allocations << " allocations in " << kIdleFrames << " idle frames each of "
           << kSampleRooms.size() << " rooms and " << SampleSolutions().size() << " puzzles";
    Report(state, figure.GetString(), "none", allocations == 0);
}

// Both footprints come from the same engine: the first after 10 rounds, the second after 990 more,
// 1000 in total. Whatever the first ten rounds load and keep is thus part of the baseline.
void Growth(benchmark::State& state) {
    Footprint early;
    Footprint late;
    while (state.KeepRunning()) {
        early = PlayRounds(Game(), kFewRounds);
        late = PlayRounds(Game(), kManyRounds - kFewRounds);
    }
    testing::Message figure;
    figure << "from " << kFewRounds << " to " << kManyRounds << " rounds: " << early.heapBytes << " to "
           << late.heapBytes << " bytes of heap, " << early.textureIds << " to " << late.textureIds
           << " texture ids, " << early.glTextures << " to " << late.glTextures << " GL textures";
    // A rise in one of the three is enough to miss the target; a fall in another does not make up
    // for it.
    const bool grew = late.heapBytes > early.heapBytes || late.textureIds > early.textureIds ||
                      late.glTextures > early.glTextures;
    Report(state, figure.GetString(), "no growth", !grew);
}

// One iteration, since each is already a full pass. For Growth, a second would take its baseline
// from an engine that had already played 1000 rounds.
BENCHMARK(IdleAllocations)->Name("Memory/Idle")->Iterations(1);
BENCHMARK(Growth)->Name("Memory/Growth")->Iterations(1);

}  // namespace
