/*
 * Checks that screens left idle make no heap allocations and that a longer game holds no more
 * memory than a short one. Each case brings a harness to a screen, or through rounds of play, and
 * compares what was counted there.
 */
#include "tests/memory/footprint.h"
#include "tests/memory/scenes.h"
#include "tests/solutions/puzzle_play.h"

namespace {

TEST(IdleRoom, AllocatesNothing) {
    Harness game;
    for (const int room : kSampleRooms) {
        EnterRoom(game, room);
        EXPECT_EQ(CountIdleAllocations(game), 0) << "room " << room;
        LeaveRoom(game);
    }
}

using IdlePuzzle = testing::TestWithParam<int>;

TEST_P(IdlePuzzle, AllocatesNothing) {
    Harness game;
    StartPuzzle(game, GetParam());
    EXPECT_EQ(CountIdleAllocations(game), 0);
}

INSTANTIATE_TEST_SUITE_P(All, IdlePuzzle, testing::ValuesIn(SampleIds()), testing::PrintToStringParamName());

TEST(IdleList, AllocatesNothing) {
    Harness game;
    const std::pair<std::string_view, void (*)(Harness&)> lists[] = {
        {"index", EnterIndex},
        {"weekly list", EnterWeeklyList},
    };
    // The lists share one harness, so each is left before the next is entered.
    for (const auto& [name, enter] : lists) {
        enter(game);
        EXPECT_EQ(CountIdleAllocations(game), 0) << name;
        LeaveIndex(game);
    }
}

TEST(LongGame, HoldsNoMoreThanAShortOne) {
    Harness game;
    const Footprint early = PlayRounds(game, 11);
    // Goes on in the same harness, so anything the first rounds failed to give back is still
    // counted here.
    const Footprint late = PlayRounds(game, 20);
    // Without this, the last comparison could hold just because no texture was counted.
    EXPECT_GT(early.glTextures, 0);
    EXPECT_EQ(late.heapBytes, early.heapBytes);
    EXPECT_EQ(late.textureIds, early.textureIds);
    EXPECT_EQ(late.glTextures, early.glTextures);
}

}  // namespace
