// A picture drawn off the screen at a size of its own, then shown as large as fits in a window of another
// size, centred between black bars.
#pragma once

#include "host/gl/quad_program.h"
#include "platform/geometry.h"

class ScaledPicture {
public:
    explicit ScaledPicture(Point2D size) : size_(size) {}

    Point2D Size() const { return size_; }

    // Where a window of this size shows the picture, in the window's pixels from its top left.
    Rect ShownIn(Point2D window) const;
    // A point of such a window, in the picture's pixels.
    PointF FromWindow(PointF point, Point2D window) const;

    // Makes the picture, which has a depth buffer, the target of drawing. Throws a PlayerError.
    void Target();

    // Draws the picture into the window's own framebuffer, which stays bound. Puts back the rest of the GL
    // state as it found it.
    void Show(Point2D window);

    // The GL context is gone, and the picture's objects with it.
    void ForgetContext() { *this = ScaledPicture(size_); }

private:
    void Create();
    void CreateColor();
    void CreateDepth();

    Point2D size_;
    unsigned framebuffer_ = 0;  // these live as long as their context
    unsigned color_ = 0;
    unsigned depth_ = 0;
    QuadProgram quad_{QuadProgram::FirstRow::Bottom};
};
