// Reads the recorded display state as a player would see it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/display/view.h"

std::string CanvasText(Screen screen, Layer layer);
// The sizes of the glyphs on a canvas, each once, smallest first.
std::vector<int> CanvasFontSizes(Screen screen, Layer layer);
bool AnyCanvasShows(std::string_view text);

// A line for each canvas that holds text.
std::string DescribeCanvases();

std::vector<Rect> SpriteAreas(std::string_view texture);

bool GameLayerIsFadedIn();

// The pixel that the current layer's view takes for this logical point, or failing that the nearest.
Point2D LogicalToPixel(Screen view, Point2D logical);
