#pragma once

#include "platform/color.h"
#include "platform/display/layer.h"
#include "platform/geometry.h"

class CoverageGrid;
struct FadePlan;

// Fades and plain shapes.
class DrawObject {
public:
    // From -16, black, to 16, white.
    void SetBrightness(int brightness);
    void SetSubBrightness(int brightness);
    void SetBothBrightness(int brightness);
    int Brightness(Screen screen) const { return screen == kMainScreen ? mainBrightness_ : subBrightness_; }

    // Fades, `step` levels at a time. FadeIn, FadeOut and FadeInOnlySub prepare their frames, so only the
    // scene sprites are drawn; the others keep the last picture. A fade-out ends by emptying the draw lists.

    void FadeIn(int step = 1);
    void FadeInOnly(int step = 1, int framesPerStep = 1);
    void FadeInOnlyMain(int step = 1);
    void FadeInOnlySub(int step = 1);
    void FadeInOnlySubSlow(int step = 1);
    void FadeOut(int step = 1);
    void FadeOutOnly(int step = 1, int framesPerStep = 1);
    void FadeOutOnlyMain(int step = 1);
    void FadeOutOnlySub(int step = 1);

    // Shapes, for this frame.

    void DrawBox2(Rect area, Rgb555 color, int alpha = kOpaque, Screen screen = kMainScreen);
    void DrawBoxFloat(RectF area, Rgb555 color, int alpha = kOpaque);
    void Triangle(Point2D a, Point2D b, Point2D c, Rgb555 color);
    // With square ends.
    void DrawLine(Point2D from, Point2D to, Rgb555 color, int width);
    // Of 5 by 5 boxes.
    void DotLine(Point2D from, Point2D to, Rgb555 color);

    // Pen strokes, which stay on the main text canvas, and which a grid records when one is given.

    void FontLine(Point2D from, Point2D to, CoverageGrid* grid = nullptr, bool noDraw = false);
    void FontDot(Point2D at, CoverageGrid* grid = nullptr);

private:
    // Steps the screens of `fade`, `step` levels at a time.
    void Run(const FadePlan& fade, int step);

    // Changes a brightness by `levels`, to no less than black and no more than normal.
    void StepMain(int levels);
    void StepSub(int levels);

    int mainBrightness_ = 0;
    int subBrightness_ = 0;
};

extern DrawObject draw;
