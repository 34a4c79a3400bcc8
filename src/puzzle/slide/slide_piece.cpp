/*
 * Keeps a block's logical cell apart from its picture. A move changes the cell at once and stores
 * the opposite pixel distance in the offset, which later glides run down to zero. Hit tests go by
 * the cell alone, while drawing adds the offset.
 */
#include "src/puzzle/slide/slide_piece.h"

#include <algorithm>

#include "src/common.h"

oSlidePieceObject::oSlidePieceObject(Point2D home, Kind kind, const AnimationShellObject& sprite, int speed)
    : sprite_(sprite), kind_(kind), speed_(speed), home_(home), cell_(home) {}

void oSlidePieceObject::Reset() {
    cell_ = home_;
    offset_ = {};
}

bool oSlidePieceObject::MovesBy(Point2D step) const {
    // A step with any x part counts as horizontal, whatever its y.
    return Is(Kind::FourWay) || Is(step.x != 0 ? Kind::Horizontal : Kind::Vertical);
}

bool oSlidePieceObject::Passes(const oSlidePieceObject& other) const {
    // Shape type 0 opens no gate, not even one of type 0.
    return shapeType != 0 && other.Is(Kind::Gate) && other.shapeType == shapeType;
}

Point2D oSlidePieceObject::GetSize(int cellSize) const {
    if (!Visible()) return {1, 1};
    // Part cells are dropped: with 32-pixel cells a 70-pixel picture is 2 cells wide, and a
    // 20-pixel one still 1.
    return {std::max(sprite_.CurrentWidth() / cellSize, 1), std::max(sprite_.CurrentHeight() / cellSize, 1)};
}

bool oSlidePieceObject::Covers(Point2D cell, int cellSize) const {
    const Point2D size = GetSize(cellSize);
    return InArea(cell, {cell_.x, cell_.y, size.x - 1, size.y - 1});
}

void oSlidePieceObject::Move(Point2D step, int cellSize) {
    cell_ = cell_ + step;
    offset_ = offset_ - Point2D{step.x * cellSize, step.y * cellSize};
}

bool oSlidePieceObject::Glide(int Point2D::*axis) {
    int& offset = offset_.*axis;
    if (offset == 0) return false;
    // Clamping prevents overshoot: at speed 4, an offset of -10 goes to -6, -2, then 0.
    offset -= Clamp(offset, -speed_, speed_);
    return true;
}

Rect oSlidePieceObject::Area(int cellSize) const {
    const Point2D size = GetSize(cellSize);
    return Rect{cell_.x * cellSize, cell_.y * cellSize, size.x * cellSize, size.y * cellSize} + offset_;
}

void oSlidePieceObject::Draw(Point2D boardOrigin, int cellSize) {
    if (Visible()) sprite_.PlayAt(boardOrigin + Area(cellSize).Origin());
}
