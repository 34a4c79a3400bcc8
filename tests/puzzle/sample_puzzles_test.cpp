/*
 * Plays each sample puzzle from its start to the solved state by touch, after checking that its
 * seven text files exist.
 */
#include "src/core.h"
#include "tests/solutions/puzzle_play.h"

namespace {

using SamplePuzzle = testing::TestWithParam<int>;

TEST_P(SamplePuzzle, HasItsTextsAndIsSolvedByTouch) {
    const int id = GetParam();
    Harness game;
    for (const char* text : {"t_%i", "q_%i", "c_%i", "f_%i", "h_%i_1", "h_%i_2", "h_%i_3"}) {
        // The inner Format puts in the number and the outer one the folder: "h_%i_1" becomes
        // /qtext/h_9_1.txt for puzzle 9.
        EXPECT_TRUE(systemDS.FileExists(Format("/qtext/%s.txt", Format(text, id)))) << text;
    }

    StartPuzzle(game, id);
    game.Screenshot(Format("puzzle_%i", id));
    SampleSolutions().at(id)(game);
    game.Screenshot(Format("puzzle_%i_solved", id));

    EXPECT_TRUE(FinishPuzzle(game));
    EXPECT_TRUE(systemData->Puzzle(id).Solved());
}

// The puzzle's number becomes the end of the test's name, so a single puzzle can be run by filter.
INSTANTIATE_TEST_SUITE_P(All, SamplePuzzle, testing::ValuesIn(SampleIds()),
                         testing::PrintToStringParamName());

}  // namespace
