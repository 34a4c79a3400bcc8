// Scripts and saves know a puzzle by its id; the player sees its number.
#pragma once

// Numbers above this are bonus puzzles.
inline constexpr int kMainPuzzles = 120;
inline constexpr int kNumberedPuzzles = 135;

// 0 for an id without a number.
int PuzzleNumber(int id);

// The id of a number; 0 for any other.
int PuzzleOrder(int number);
