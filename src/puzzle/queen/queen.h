#pragma once

#include "src/graphics/animation_shell.h"

// One queen of a chessboard.
class oQueenObject {
public:
    enum class Place { Tray, Board, Held };
    enum class Look { Normal = 1, Red = 2, Gold = 4 };  // animations

    static constexpr std::string_view kSheet = "queen_gfx.spr";

    bool IsOnBoard() const { return place == Place::Board; }
    // The touch began on it, and it is not a gold one.
    bool Touched() const;
    void FollowPen();
    Point2D Center() const;
    void Draw(Look look);

    Place place = Place::Tray;
    Point2D square;  // while on the board
    Point2D at;      // the picture's top-left corner
    bool movable = true;

private:
    AnimationShellObject sprite_{kSheet};
};
