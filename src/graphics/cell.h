// The ways to draw one cell of a sheet, which every kind of sheet and handle shares.
#pragma once

#include "platform/color.h"
#include "platform/fixed_point.h"
#include "src/graphics/sheet.h"

// Drawn with tBlockManager's tint, mirroring and clipping.
class MainCell {
public:
    MainCell(const SpriteSheet& sheet, const SpriteSheet::Cell& cell) : sheet_(sheet), cell_(cell) {}

    void DrawIndex(Point2D topLeft, int alpha) const;
    void DrawIndexScale(Point2D center, float scale, int alpha) const;
    void DrawIndexRotate(Point2D center, Angle angle, int alpha) const;
    void DrawIndexScaleRotate(Point2D center, float scale, Angle angle, int alpha) const;
    // In black.
    void DrawIndexScaleShadow(Point2D center, float scale, int alpha) const;

    // Whether the pen is on the cell, going by its touch mask if the sheet has masks.
    bool Touching(Point2D topLeft) const;

private:
    RectF Around(Point2D center, float scale) const;
    void Queue(RectF area, Angle angle, Rgb555 tint, int alpha) const;

    const SpriteSheet& sheet_;
    const SpriteSheet::Cell& cell_;
};

// Drawn at objTileManager's priority.
class SubCell {
public:
    SubCell(const SpriteSheet& sheet, const SpriteSheet::Cell& cell) : sheet_(sheet), cell_(cell) {}

    void DrawIndex(Point2D topLeft, int alpha) const;
    void DrawIndexRotate(Point2D topLeft, Angle angle) const;
    void DrawIndexScale(Point2D topLeft, float scale) const;
    void DrawIndexColor(Point2D topLeft, int alpha, Rgb555 color) const;

    // Where the corner goes for the cell to be centred on a point.
    Point2D TopLeftAround(Point2D center) const;

private:
    void Queue(Point2D topLeft, float scale, Angle angle, int alpha) const;

    const SpriteSheet& sheet_;
    const SpriteSheet::Cell& cell_;
};
