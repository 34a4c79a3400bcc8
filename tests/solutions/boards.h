// Moves by touch in the queen, river, scale, cup and trace puzzles of the sample.
#pragma once

#include <initializer_list>
#include <vector>

#include "tests/solutions/puzzle_play.h"

// The middle of a square on the sample's board of that size.
Point2D QueenSquare(int size, Point2D square);
// Drags a queen from the tray to each square, starting with the first.
void PlaceQueens(Harness& game, int size, std::initializer_list<Point2D> squares);

// Boards one of each kind ("wolf") from the bank at which the raft lies, and crosses.
void Ferry(Harness& game, std::initializer_list<std::string_view> passengers);

// Drags a weight from its first place on the shelf, counted from 0.
void MoveWeight(Harness& game, int place, Point2D to);
inline constexpr Point2D kLeftPlate = {184, 130};
inline constexpr Point2D kRightPlate = {484, 130};
inline constexpr Point2D kAnswerPlace = {638, 385};
inline constexpr Point2D kWeighButton = {338, 350};
// How many pixels lower the left plate is shown than the right.
int LeftPlateLowerBy(Harness& game);
// Weighs, and answers the place of the light one among nine.
int FindLightWeight(Harness& game);

// Cups count from 0. Returns when all is at rest.
void Pour(Harness& game, int from, int to);

// Around the three pots that hold fifty crabs, ending where it began.
std::vector<Point2D> CrabLoop();
