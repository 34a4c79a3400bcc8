#pragma once

#include <optional>

#include "src/puzzle/divide/grid_manager.h"
#include "src/puzzle/puzzle_base.h"

// "Cut Puzzle": the player draws straight lines between marked points, and has them judged.
class qDivideObject final : public qBaseObject {
public:
    qDivideObject();

    // Creates the board. Until then the other operations do nothing.
    void SetGridSize(int width, int height) override;

    void SetGridPosition(Point2D at) override;
    void SetBlockSize(int size) override;
    void SetType(int type) override;
    void SetNumTouch(int lines) override;
    void SetGridTypeRange(Point2D from, Point2D to, uint8_t type) override;
    void AddTouchPoint(Point2D at) override;
    void AddCheckLine(Point2D from, Point2D to) override;
    void SetEnableNaname(bool diagonals) override;
    void SetLineColor(Rgb555 color) override;
    void SetPenColor(Rgb555 color) override;

    void Do() override;
    void DrawAll(bool process) override;

private:
    void OnRetry() override;
    bool Check() override { return grid_ && grid_->board.Check(); }
    void TakeJudgeButton();
    bool AnythingDrawn() const { return grid_ && !grid_->board.Blank(); }

    std::optional<oGridManagerObject> grid_;
};
