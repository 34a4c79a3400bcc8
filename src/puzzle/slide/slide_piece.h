#pragma once

#include <optional>
#include <string_view>

#include "src/graphics/animation_shell.h"

// One block of a sliding puzzle. A move changes its cell at once; its picture glides after it.
class oSlidePieceObject {
public:
    // As scripts number them. Any other number is a block that never moves.
    enum class Kind {
        Horizontal,
        Vertical,
        Gate,        // fixed and unseen; lets only blocks of its own shape type pass
        GoalMarker,  // unseen, and in nobody's way
        FourWay,
    };

    // The speed is in pixels a frame.
    oSlidePieceObject(Point2D home, Kind kind, const AnimationShellObject& sprite, int speed);

    void Reset();

    bool Is(Kind kind) const { return kind_ == kind; }
    bool MovesBy(Point2D step) const;
    bool Passes(const oSlidePieceObject& other) const;

    Point2D Cell() const { return cell_; }
    // In cells, going by its picture.
    Point2D GetSize(int cellSize) const;
    bool Covers(Point2D cell, int cellSize) const;

    void Move(Point2D step, int cellSize);
    bool Gliding() const { return offset_ != Point2D{}; }
    // One frame's glide along &Point2D::x or &Point2D::y. False when there was no way left to go.
    bool Glide(int Point2D::*axis);

    // Relative to the board's corner, in pixels.
    Rect Area(int cellSize) const;
    void Draw(Point2D boardOrigin, int cellSize);

    int shapeType = 0;
    std::optional<Point2D> solution;  // the cell that it must end on
    bool covered = false;             // a goal marker had a block on it when the board was last at rest

private:
    bool Visible() const { return !Is(Kind::Gate) && !Is(Kind::GoalMarker); }

    AnimationShellObject sprite_;
    Kind kind_ = Kind::Horizontal;
    int speed_ = 0;
    Point2D home_;
    Point2D cell_;    // the top-left one
    Point2D offset_;  // of the picture from that cell, in pixels
};
