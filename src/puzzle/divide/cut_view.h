#pragma once

#include "src/graphics/animation_shell.h"
#include "src/puzzle/divide/cut_board.h"

// Where a CutBoard lies on the screen, and how its cells and lines look there.
class CutView {
public:
    CutView();

    Point2D ToCell(Point2D pixel) const;

    // Line mode.
    void DrawFontLineAll(const CutBoard& board) const;
    void DrawLineEnds(const CutBoard& board);
    // Marks the points at which three or more lines end.
    void DrawForks(const CutBoard& board);
    void DrawStroke(CutLine stroke) const;
    void DrawStrokeEnd(Point2D cell);

    // Trace mode.
    void DrawTraced(const CutBoard& board, std::optional<Point2D> activePoint) const;
    void DrawTracing(CutLine stroke) const;

    Point2D origin;     // of cell 0, 0
    int blockSize = 2;  // a cell is 2.5 times as many pixels wide and high
    bool solidLines = false;
    Rgb555 lineColor = kBlack;  // of what has been traced
    Rgb555 penColor = kBlack;   // of the stroke

private:
    Point2D ToPixel(Point2D cell) const;
    void DrawCell(Point2D cell, Rgb555 color) const;
    void DrawLine(CutLine line, Rgb555 color, Point2D dottedShift) const;

    AnimationShellObject pointSprite_;
    AnimationShellObject hereSprite_;
    AnimationShellObject cutSprite_;
};
