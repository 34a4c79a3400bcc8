// What a puzzle consists of, and the tables of all puzzles.
#pragma once

#include "src/flow/commands/handler.h"
#include "src/flow/puzzle_kinds.h"
#include "src/state/puzzle_status.h"

// The rest of the script builds the new puzzle.
inline void SCRIPT_CMD_CreateQuestion(ScriptRun& run) {
    // Written out instead of made with Act, because it reads and checks by itself before it
    // changes the run's target. The kind is read even in a dry run, to get past its token.
    const Text kind = ReadArgument<Text>(run);
    // After a return in a dry run the run keeps its old target, so the building commands that
    // follow, most of which act in a dry run too, reach that target and not a new puzzle.
    if (run.Ended() || isQuestionCheck) return;
    // Has to come before HandOver, which passes on whatever qCurrentQuestion holds at that moment.
    CreatePuzzle(kind);
    run.HandOver(qCurrentQuestion);
}

// The tables.
constexpr Handler SCRIPT_CMD_SetPuzzleTitle = ForwardUnlessDryRun<&MasterObject::SetPuzzleTitle>;
// The first text goes through a ShortText and so keeps at most 63 bytes, while the second is
// passed on uncut. Unlike SetPuzzleTitle, this acts in a dry run.
constexpr Handler SCRIPT_CMD_SetQuestionInfo =
    Act([](MasterObject& target, int puzzle, ShortText first, Text second) {
        target.SetQuestionInfo(puzzle, first, second);
    });
constexpr Handler SCRIPT_CMD_SetQuestionCarot = Forward<&MasterObject::SetQuestionCarot>;

// Puzzles of several kinds.

constexpr Handler SCRIPT_CMD_AddHints = Act([](ScriptRun& run, int) {
    // The script's own number is read and dropped; the count is kHintsPerPuzzle whatever the data
    // says. It also goes into intArg, which is what a later integer argument yields if its token
    // has the wrong type.
    run.intArg = kHintsPerPuzzle;
    run.Target().AddHints(kHintsPerPuzzle);
});

// With Forward, the parameter list of the MasterObject method is the format of the command.
// Adding, removing or reordering parameters there means changing every script that uses it.
constexpr Handler SCRIPT_CMD_AddHint = Forward<&MasterObject::AddHint>;
constexpr Handler SCRIPT_CMD_SetType = Forward<&MasterObject::SetType>;
constexpr Handler SCRIPT_CMD_SetNumTouch = Forward<&MasterObject::SetNumTouch>;
constexpr Handler SCRIPT_CMD_SetGridPosition = Forward<&MasterObject::SetGridPosition>;
constexpr Handler SCRIPT_CMD_SetGridSize = Forward<&MasterObject::SetGridSize>;
constexpr Handler SCRIPT_CMD_SetBlockSize = Forward<&MasterObject::SetBlockSize>;
constexpr Handler SCRIPT_CMD_SetShapeSolutionPosition = Forward<&MasterObject::SetShapeSolutionPosition>;

// Typed answers.
constexpr Handler SCRIPT_CMD_SetInputType = Forward<&MasterObject::SetInputType>;
constexpr Handler SCRIPT_CMD_SetAnswerBox = Forward<&MasterObject::SetAnswerBox>;
constexpr Handler SCRIPT_CMD_SetAnswer = Forward<&MasterObject::SetAnswer>;
constexpr Handler SCRIPT_CMD_SetDrawInputBG = Forward<&MasterObject::SetDrawInputBG>;

// Buttons, markers and circling.
constexpr Handler SCRIPT_CMD_AddOnOffButton =
    Act([](MasterObject& target, Point2D at, Text sheet, int right, int unused) {
        // Read as a number, so 1 and 2 both count as true and only 0 as false. The word "true" is
        // understood by the bool reader alone.
        target.AddOnOffButton(at, sheet, right != 0, unused);
    });
constexpr Handler SCRIPT_CMD_SetTarget = Forward<&MasterObject::SetTarget>;
constexpr Handler SCRIPT_CMD_AddTracePoint = Forward<&MasterObject::AddTracePoint>;

// Coins and dragged pictures.
constexpr Handler SCRIPT_CMD_AddCoin = Act([](MasterObject& target, Point2D at) { target.AddCoin(at, 0); });
// The two short forms fill in 0 for the last parameter, which AddCoinType and AddCoinSolutionType
// read from the script.
constexpr Handler SCRIPT_CMD_AddCoinSolution =
    Act([](MasterObject& target, Point2D at) { target.AddCoinSolution(at, 0); });
constexpr Handler SCRIPT_CMD_AddCoinType = Forward<&MasterObject::AddCoin>;
constexpr Handler SCRIPT_CMD_AddCoinSolutionType = Forward<&MasterObject::AddCoinSolution>;
constexpr Handler SCRIPT_CMD_SetMaxDist = Forward<&MasterObject::SetMaxDist>;

// Matches.

inline constexpr float kDefaultMatchDistance = 40;
inline constexpr float kDefaultMatchTolerance = 30;

constexpr Handler SCRIPT_CMD_AddMatch = Forward<&MasterObject::AddMatch>;

// The last two numbers are optional, and by position: with one extra float, 25, the distance is 25
// and the tolerance stays 30, so a tolerance can't be given without a distance. Only a Float token
// counts; an integer there is left for the next read.
constexpr Handler SCRIPT_CMD_AddMatchSolution = Act([](ScriptRun& run, Point2D at, float angle) {
    // Separate statements keep the order of reading fixed, which arguments inside one call would
    // not.
    const float distance = run.NextIs(Token::Float) ? ReadArgument<float>(run) : kDefaultMatchDistance;
    const float tolerance = run.NextIs(Token::Float) ? ReadArgument<float>(run) : kDefaultMatchTolerance;
    // Perform checked for the end before this lambda began, but the optional reads can reach it as
    // well, hence the second check.
    if (!run.Ended()) run.Target().AddMatchSolution(at, angle, distance, tolerance);
});

// Connecting letters.
constexpr Handler SCRIPT_CMD_GridAddBlock = Forward<&MasterObject::GridAddBlock>;
constexpr Handler SCRIPT_CMD_GridAddLetter = Forward<&MasterObject::GridAddLetter>;

// The balance.
constexpr Handler SCRIPT_CMD_AddWeights = Forward<&MasterObject::AddWeights>;
constexpr Handler SCRIPT_CMD_RandomLightWeight = Forward<&MasterObject::RandomLightWeight>;
constexpr Handler SCRIPT_CMD_RandomHeavyWeight = Forward<&MasterObject::RandomHeavyWeight>;
constexpr Handler SCRIPT_CMD_RandomLightOrHeavyWeight = Forward<&MasterObject::RandomLightOrHeavyWeight>;

// The river.
constexpr Handler SCRIPT_CMD_SetRiverCrossMode = Forward<&MasterObject::SetRiverCrossMode>;
constexpr Handler SCRIPT_CMD_AddChicken = Forward<&MasterObject::AddChicken>;
constexpr Handler SCRIPT_CMD_AddWolf = Forward<&MasterObject::AddWolf>;
constexpr Handler SCRIPT_CMD_AddMan = Forward<&MasterObject::AddMan>;
constexpr Handler SCRIPT_CMD_AddCabbage = Forward<&MasterObject::AddCabbage>;
constexpr Handler SCRIPT_CMD_AddSheep = Forward<&MasterObject::AddSheep>;

// Cups.
constexpr Handler SCRIPT_CMD_AddCup = Forward<&MasterObject::AddCup>;
constexpr Handler SCRIPT_CMD_SetLiquidColor = Forward<&MasterObject::SetLiquidColor>;

// Queens.
constexpr Handler SCRIPT_CMD_SetBoard = Forward<&MasterObject::SetBoard>;
constexpr Handler SCRIPT_CMD_SetQueenCheckMode = Forward<&MasterObject::SetQueenCheckMode>;
constexpr Handler SCRIPT_CMD_AddQueens = Forward<&MasterObject::AddQueens>;
constexpr Handler SCRIPT_CMD_AddGoldQueen = Forward<&MasterObject::AddGoldQueen>;

// Tracing.
constexpr Handler SCRIPT_CMD_AddInPoint = Forward<&MasterObject::AddInPoint>;
constexpr Handler SCRIPT_CMD_AddOutPoint = Forward<&MasterObject::AddOutPoint>;
constexpr Handler SCRIPT_CMD_SetFillPos = Forward<&MasterObject::SetFillPos>;
constexpr Handler SCRIPT_CMD_SetTraceCorrectZone = Forward<&MasterObject::SetTraceCorrectZone>;

// Tiles.
constexpr Handler SCRIPT_CMD_AddTile = Forward<&MasterObject::AddTile>;
// The script gives only the place; the second parameter of AddPoint is fixed to false here.
constexpr Handler SCRIPT_CMD_AddPoint =
    Act([](MasterObject& target, Point2D at) { target.AddPoint(at, false); });
constexpr Handler SCRIPT_CMD_AddTileSolution = Forward<&MasterObject::AddTileSolution>;
constexpr Handler SCRIPT_CMD_SetNumSolution = Forward<&MasterObject::SetNumSolution>;
constexpr Handler SCRIPT_CMD_AddRotateBox = Forward<&MasterObject::AddRotateBox>;
constexpr Handler SCRIPT_CMD_SetShapeSolutionRotation = Forward<&MasterObject::SetShapeSolutionRotation>;
constexpr Handler SCRIPT_CMD_SetShapeSolutionMirror = Forward<&MasterObject::SetShapeSolutionMirror>;
constexpr Handler SCRIPT_CMD_DisableResetButton = Forward<&MasterObject::DisableResetButton>;

// Cutting.
constexpr Handler SCRIPT_CMD_SetGridTypeRange = Forward<&MasterObject::SetGridTypeRange>;
constexpr Handler SCRIPT_CMD_AddTouchPoint = Forward<&MasterObject::AddTouchPoint>;
constexpr Handler SCRIPT_CMD_AddCheckLine = Forward<&MasterObject::AddCheckLine>;
// Takes no token and can only switch the setting on.
constexpr Handler SCRIPT_CMD_EnableNaname = Act([](MasterObject& target) { target.SetEnableNaname(true); });
// Three numbers from the script become one colour value through rgb16. They are passed as they
// stand, without the shift by 3 that SetFontUserColor applies.
constexpr Handler SCRIPT_CMD_SetLineColor =
    Act([](MasterObject& target, int r, int g, int b) { target.SetLineColor(rgb16(r, g, b)); });
constexpr Handler SCRIPT_CMD_SetPenColor =
    Act([](MasterObject& target, int r, int g, int b) { target.SetPenColor(rgb16(r, g, b)); });

// Sliding blocks.
constexpr Handler SCRIPT_CMD_AddBlock = Forward<&MasterObject::AddBlock>;
// The method has a shorter name than the command: AddSolutionType.
constexpr Handler SCRIPT_CMD_AddShapeSolutionType = Forward<&MasterObject::AddSolutionType>;
constexpr Handler SCRIPT_CMD_SetShapeType = Forward<&MasterObject::SetShapeType>;

// No puzzle takes these.
constexpr Handler SCRIPT_CMD_AddButtons = Ignore<int>;
// The types still matter though the values are dropped, as they say how many tokens to skip.
// SetNumberAnswer skips three; with one type fewer, its last number would be left for the next
// read.
constexpr Handler SCRIPT_CMD_SetCorrect = Ignore<int>;
constexpr Handler SCRIPT_CMD_SetNumberAnswer = Ignore<int, int, int>;
constexpr Handler SCRIPT_CMD_SetSingleNumberAnswer = Ignore<int, int>;
constexpr Handler SCRIPT_CMD_SetKatakanaAnswer = Ignore<int, Text>;
constexpr Handler SCRIPT_CMD_SetAlphabetAnswer = Ignore<int, Text>;
constexpr Handler SCRIPT_CMD_SetChangeAnswerKomoji = Ignore<>;
constexpr Handler SCRIPT_CMD_NewShape = Ignore<>;
// A Point2D stands for two integer tokens, so this skips two, as SetShapePosition does.
constexpr Handler SCRIPT_CMD_AddVertex = Ignore<Point2D>;
constexpr Handler SCRIPT_CMD_AddTriangle = Ignore<int, int, int>;
constexpr Handler SCRIPT_CMD_SetShapePosition = Ignore<Point2D>;
constexpr Handler SCRIPT_CMD_SetShapeRotation = Ignore<float>;
