// What holds across the kinds of puzzle.
#include <fstream>

#include "src/core.h"
#include "tests/solutions/puzzle_play.h"

namespace {

using testing::Contains;
using testing::IsSupersetOf;

// Several puzzles run one after another in the same harness, so each has to be finished or left
// before the next one starts.
struct AllKinds : testing::Test {
    // Plays one sample puzzle's board under another id.
    void StartAs(int id, int board) {
        // Copies the board's script to the path of the other id. The puzzle then follows the rules
        // tied to its id, such as its sounds, on a board for which there is a sample solution.
        std::ifstream file(game.Package() / Format("data/script/qscript/q%i_param.gds", board).view(),
                           std::ios::binary);
        game.WriteFile(Format("/script/qscript/q%i_param.gds", id),
                       std::string(std::istreambuf_iterator<char>(file), {}));
        // The borrowed id may have no question text in the package, and the harness must not take
        // that for an error.
        game.MayLack(Format("q_%i.txt", id));
        StartPuzzle(game, id);
    }
    void Leave() {
        // The key opens the question about leaving for later, and the tap answers it. Nothing is
        // judged on this way out.
        game.Key(KEY_B);
        game.Tap({480, 410});  // yes, later
        game.Finish();
    }

    Harness game;
};

TEST_F(AllKinds, SomePuzzlesHaveSoundsOfTheirOwn) {
    // Each row plays the board of one puzzle under the id of another: puzzle 26 gets board 4 and
    // its solution, and must still make SE_225.
    const struct {
        int id, board;
        std::vector<std::string> sounds;
    } cases[] = {
        {26, 4, {"SE_225"}},
        {27, 107, {"SE_220"}},
        {63, 80, {"SE_210", "SE_211"}},
        {71, 60, {"SE_175", "SE_176"}},
        {84, 70, {"SE_195", "SE_196"}},
        {124, 25, {"SE_188", "SE_187"}},
        {143, 25, {"SE_185", "SE_186"}},
    };
    for (const auto& [id, board, sounds] : cases) {
        StartAs(id, board);
        // Throws away the sounds of the opening, so that those checked below come from playing and
        // finishing.
        game.TakeSounds();
        SampleSolutions().at(board)(game);
        EXPECT_TRUE(FinishPuzzle(game)) << id;
        // Common sounds may play as well, so the listed ones need only be among those heard.
        EXPECT_THAT(game.TakeSounds(), IsSupersetOf(sounds)) << id;
    }
}

TEST_F(AllKinds, APieceIsDroppedWhenAWindowSwallowsTheRelease) {
    const struct {
        int id;
        Point2D piece;
        std::string dropSound;
    } cases[] = {
        {73, {384, 148}, "SE_151"}, {60, {600, 174}, "SE_151"}, {80, {144, 410}, "SE_176"},
        {45, {580, 210}, "SE_176"}, {15, {124, 220}, "SE_171"}, {9, {104, 444}, "SE_157"},
    };
    for (const auto& [id, piece, dropSound] : cases) {
        StartPuzzle(game, id);
        // The press picks the piece up and the key opens a window over the board. The release then
        // goes to the window, and the puzzle doesn't see it.
        game.Press(piece);
        game.Key(KEY_B);
        game.Release();
        // Emptied while the window is still open, so a drop sound found later must have been made
        // after it closed, when the puzzle noticed that the finger was gone.
        game.TakeSounds();
        game.Key(KEY_B);
        game.Frames(2);
        EXPECT_THAT(game.TakeSounds(), Contains(dropSound)) << id;
        Leave();
    }
}

// Each # stands for the same extreme number.
constexpr const char* kWildScripts[] = {
    "'Free Button'\nAddOnOffButton # # q24_sign.spr 1 #",
    "'On Off'\nAddOnOffButton # # q24_sign.spr 1 #",
    "'Place Target'\nSetTarget # # q107_stake.spr #.0 #",
    "'Trace Button'\nAddTracePoint # # #.0 true",
    "'Draw Input2'\nSetInputType # 1\nSetAnswerBox 0 # # #\nSetAnswer # '1'",
    "Match\nSetNumTouch #\nAddMatch # # #.0\nAddMatch 300 316 0.0\nAddMatchSolution # # #.0",
    "Coin\nSetNumTouch #\nAddCoinType # # #\nAddCoinSolution # #",
    "'Drag Puzzle'\nAddSprite # # q60_boat.spr boat\nSetShapeSolutionPosition # #",
    "Connect\nSetGridPosition # #\nGridAddBlock # # # #\nGridAddLetter 0 0 1\nGridAddLetter # # #",
    "'Cut Puzzle'\nSetGridSize 768 568\nSetGridPosition # #\nSetType 1\nSetNumTouch #\nAddTouchPoint 0 0\n"
    "AddCheckLine # # 0 0\nSetGridTypeRange 0 0 # # #",
    "'Slide Puzzle'\nSetType #\nSetGridPosition # #\nSetGridSize 4 4\nAddBlock 0 0 # chest\n"
    "AddBlock 1 1 3 chest\nAddShapeSolutionType # # #",
    "Tile\nAddPoint # #\nAddTile # # q80_floats.spr #\nAddRotateBox # # # #\nAddTileSolution 0 #\n"
    "SetNumSolution #",
    "Queen\nSetBoard # # 4\nSetQueenCheckMode #\nAddQueens #\nAddGoldQueen # #",
    "'River Cross'\nAddWolf # #",
    "Scale\nAddWeights #\nSetNumTouch #\nRandomLightWeight",
    "Cup\nSetLiquidColor # # #\nAddCup q2_jugs.spr 300 391 1 2147483647 1\nAddCup q2_jugs.spr # # # # #",
    "Trace\nSetFillPos # #\nAddInPoint # #",
};

// Under the sanitizers this also finds overflows.
TEST_F(AllKinds, ExtremeScriptValuesLeaveAPuzzlePlayable) {
    game.MayLack("");
    // A tutorial that opened by itself would cover the board and take the drag meant for it.
    systemData->tutorialSeen.fill(true);
    for (const std::string wild : kWildScripts) {
        for (const char* number : {"2147483647", "-2147483648"}) {
            std::string script = "CreateQuestion ";
            // Each # becomes the number and each ' a double quote, which keeps the table free of
            // escapes. "AddWolf # #" turns into "AddWolf 2147483647 2147483647", and "#.0" into a
            // floating-point value.
            for (const char c : wild) script += c == '#' ? number : std::string(1, c == '\'' ? '"' : c);
            SCOPED_TRACE(script);

            // Puzzle 60 lends its id to all the scripts; the CreateQuestion line picks the kind
            // that is really played.
            StartPuzzle(game, 60, script);
            game.Drag({300, 300}, {400, 200});
            TapCommand(game, Command::Retry);
            Leave();
            // No answer was judged in this loop, so leaving for later is what has to set the flag.
            // Getting this far also shows that the drag and Retry left the puzzle able to respond.
            EXPECT_TRUE(systemData->questionPassed);
        }
    }
}

}  // namespace
