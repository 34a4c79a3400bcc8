#pragma once

#include <optional>
#include <string_view>

#include "src/graphics/animation_shell.h"
#include "src/puzzle/connect/connect_board.h"

// A ConnectBoard on the screen: lets the pen draw on it, and shows its letters and paths.
class oConnectGridObject {
public:
    oConnectGridObject();

    // Follows the pen, and draws.
    void Process();
    void Draw();

    ConnectBoard board;
    Point2D origin;  // of cell 0, 0

private:
    void ProcessNormal();
    void ProcessStart();

    Point2D ToPixel(Point2D cell) const;
    Point2D GetPenGridPosition() const;
    // Among the pen's cell and its eight neighbours, the nearest with this code.
    std::optional<Point2D> FindNearPen(ConnectBoard::Code code) const;

    // The animation that links a cell to its neighbours; empty for none.
    std::string_view ConvertPiece(Point2D cell) const;
    void DrawPosition(Point2D cell);

    AnimationShellObject pieceSprite_;
    AnimationShellObject endSprite_;
};
