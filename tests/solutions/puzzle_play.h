// Playing puzzles by touch, and the solution of each of the sample's.
#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "src/puzzle/command_bar.h"
#include "tests/harness/harness.h"

// Starts one attempt, without introduction and result, and goes on until the board takes touches.
void StartPuzzle(Harness& game, int id);

// The same for a parameter script of the test's own, under the id of a sample puzzle whose texts it borrows.
void StartPuzzle(Harness& game, int id, std::string_view script);

// Leaves the practice screen that comes before the first match puzzle.
void PassMatchTutorial(Harness& game);
// From a puzzle's introduction, wherever it has got to, to its typed question.
void PassIntroduction(Harness& game);
// From a correct answer, through verdict, carots and explanation, to the result's last fade.
void PassCorrectResult(Harness& game);
// From the typed question, through any tutorial, to the board.
void PassQuestion(Harness& game);

void TapCommand(Harness& game, Command command);

// Waits for the attempt to end, and answers whether it was correct.
bool FinishPuzzle(Harness& game);

// Taps the judge button, then the same.
bool Judge(Harness& game);

// The touches that take a sample puzzle from its fresh board to its correct answer, judging included. They go
// only by what the screen shows.
using Solution = std::function<void(Harness&)>;
const std::map<int, Solution>& SampleSolutions();
std::vector<int> SampleIds();

// Registers one: const SampleSolution kThreeRoads(24, [](Harness& game) { ... });
struct SampleSolution {
    SampleSolution(int id, Solution solution);
};
