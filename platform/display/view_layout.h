// The arithmetic that fits a layer's two screens into the window.
#pragma once

#include "platform/display/view.h"

// Computes the rectangles of both views from their parameters. `pace` is the view whose growth in a tall
// window sets how far every screen has moved along its tallOffsetY, so that all layers move together.
void LayOutViews(Point2D window, const ViewParameters& pace, ViewportInfo& main, ViewportInfo& sub);
