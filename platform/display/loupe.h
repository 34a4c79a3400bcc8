#pragma once

#include "platform/display/view.h"

// Render thread, with the game layer selected: draws its main screen once more, around the logical point
// `touch`, in a circle above that point. The view must not be empty.
void DrawLoupe(const ViewportInfo& view, PointF touch);
