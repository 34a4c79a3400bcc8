#pragma once

#include "src/fixed_vector.h"
#include "src/puzzle/slide/slide_piece.h"

// The rules of the sliding puzzles: which block may go where, and when the goals are reached.
class SlideBoard {
public:
    using Piece = oSlidePieceObject;

    // Setting up, in any order. Sizes that make no sense are ignored.

    void SetGridSize(int columns, int rows);
    void SetCellSize(int pixels);
    void AddBlock(const Piece& piece) { pieces_.Add(piece); }
    // Both are about the block added last. -1, -1 is no solution.
    void AddSolution(Point2D cell);
    void SetShapeType(int type);
    // A cell that must end up under a block of this shape type.
    void AddSolutionType(Point2D cell, int type) { targets_.Add({cell, type}); }
    // Ends the setting up, and drops the blocks that lie off the board.
    void Init();

    // Playing.

    void Reset();
    // Null for a free cell, and off the board.
    Piece* PieceAt(Point2D cell);
    // Moves a block to the next cell, if it may go there.
    bool Step(Piece& piece, Point2D step);
    bool Gliding() const;

    // Notes which goal markers are covered, and answers how many of them were not before.
    int UpdateGoalMarkers();
    bool GoalMarkersCovered() const;
    // Every block is on its solution cell, and every typed target holds its type.
    bool BlocksInPlace();

    bool Contains(Point2D cell) const;
    Point2D Size() const { return size_; }
    int CellSize() const { return cellSize_; }
    auto& Pieces() { return pieces_; }

private:
    struct Target {
        Point2D cell;
        int type = 0;
    };

    bool CanMove(const Piece& piece, Point2D to);

    FixedVector<Piece, 32> pieces_;
    FixedVector<Target, 32> targets_;
    Point2D size_;
    int cellSize_ = 1;
};
