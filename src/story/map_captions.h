// The two captions over a map on the sub screen: the name of a place, and what there is to do.
#pragma once

#include "platform/geometry.h"

// Where their plates lie in the window as it is now.
Point2D PlacePlateAt();
Point2D PurposePlateAt();

// Onto the sub canvas, in the current colour.
void WriteMapCaptions(int place, int purpose);
