#pragma once

#include "src/puzzle/puzzle_base.h"
#include "src/puzzle/slide/slide_grid.h"

// "Slide Puzzle" and "Slide Puzzle 2": the player slides blocks until the goal is reached. There is no wrong
// answer.
class qSlidePuzzleObject final : public qBaseObject {
public:
    qSlidePuzzleObject();

    // 0 for tapping, 1 for dragging. Comes before the blocks.
    void SetType(int type) override;
    void SetGridPosition(Point2D at) override { grid_.origin = FromScript(at); }
    void SetBlockSize(int size) override { grid_.board.SetCellSize(size); }
    void SetGridSize(int columns, int rows) override { grid_.board.SetGridSize(columns, rows); }
    void AddBlock(Point2D cell, int kind, Text animation) override { grid_.AddBlock(cell, kind, animation); }
    void SetShapeSolutionPosition(Point2D cell) override { grid_.board.AddSolution(cell); }
    void SetShapeType(int type) override { grid_.board.SetShapeType(type); }
    void AddSolutionType(Point2D cell, int type) override { grid_.board.AddSolutionType(cell, type); }

    void Do() override;
    void DrawAll(bool process) override;

private:
    void OnRetry() override;
    bool Check() override { return grid_.Check(); }

    oSlideGridObject grid_;
};
