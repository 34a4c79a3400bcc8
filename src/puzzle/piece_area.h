// Where a playing piece lies, going by its current picture.
#pragma once

#include "src/graphics/animation_shell_base.h"
#include "src/input/pen.h"

inline Rect AreaAt(const AnimationShellBaseObject& picture, Point2D topLeft) {
    return {topLeft.x, topLeft.y, picture.CurrentWidth(), picture.CurrentHeight()};
}

inline Rect AreaAround(const AnimationShellBaseObject& picture, Point2D center) {
    return AreaAt(picture, center - AreaAt(picture, {}).Center());
}

// The centre of a piece that the pen holds.
inline Point2D PenGrip() { return pen.Position() - Point2D{5, 5}; }
