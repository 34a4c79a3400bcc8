/*
 * Connects the script calls and the judging of a puzzle to one drag manager. Positions pass
 * through FromScript on their way in, while the distance goes through as it is.
 */
#pragma once

#include "src/puzzle/drag/drag_manager.h"
#include "src/puzzle/puzzle_base.h"

// "Drag Puzzle": the player drags pictures to where they belong.
class qDragObject final : public qBaseObject {
public:
    qDragObject();

    void AddSprite(Point2D at, Text sheet, Text animation) override;
    void SetShapeSolutionPosition(Point2D at) override { pictures_.SetShapeSolutionPosition(FromScript(at)); }
    void SetMaxDist(float distance) override { pictures_.maxDist = distance; }

    void Do() override;
    void DrawAll(bool process) override;

private:
    bool Check() override { return pictures_.Check(); }

    oDragManagerObject pictures_;
};
