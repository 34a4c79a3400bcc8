#pragma once

#include "src/puzzle/connect/connect_grid.h"
#include "src/puzzle/puzzle_base.h"

// "Connect": the player draws a path between the two cells of each letter. There is no wrong answer.
class qConnectObject final : public qBaseObject {
public:
    qConnectObject();

    void SetGridPosition(Point2D at) override { grid_.origin = FromScript(at); }
    void GridAddBlock(Rect cells) override { grid_.board.AddBlock(cells); }
    void GridAddLetter(Point2D cell, int letter) override { grid_.board.AddLetter(cell, letter); }

    void Do() override;
    void DrawAll(bool process) override;

private:
    void OnRetry() override { grid_.board.Reset(); }
    bool Check() override { return grid_.board.Check(); }

    oConnectGridObject grid_;
};
