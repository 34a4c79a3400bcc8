// Touches on the boards of the sample's connect, cut, sliding and tile puzzles.
#pragma once

#include <vector>

#include "tests/harness/harness.h"

// Along the lanes of the salt pans, by the cells at which the route bends. The pen stays down.
void DrawRoute(Harness& game, const std::vector<Point2D>& corners);

// One stroke through the posts of a cut puzzle, given as the script gives them.
void Cut(Harness& game, const std::vector<Point2D>& posts);

// Drags a crate of the storeroom from cell to cell, no faster than it glides.
void DragCrate(Harness& game, const std::vector<Point2D>& cells);

// Drags the floats, from the first on, from their tray to these rings.
void HangFloats(Harness& game, const std::vector<int>& rings);
