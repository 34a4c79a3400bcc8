#pragma once

#include "src/puzzle/hand.h"
#include "src/puzzle/puzzle_base.h"
#include "src/puzzle/tile/tile_board.h"

// "Tile": the player drags tiles from a tray onto a board, perhaps turns them, and has them judged. The next
// attempt starts from the layout that this one ends with.
class qTileObject final : public qBaseObject {
public:
    qTileObject();
    ~qTileObject() override;

    void AddPoint(Point2D at, bool tray) override;
    void AddTile(Point2D at, Text sheet, int animation) override;
    void AddTileSolution(int tile, int entry) override { board_.AddTileSolution(tile, entry); }
    void SetNumSolution(int count) override { board_.numSolution = count; }
    // The nth box turns the tile on the nth slot.
    void AddRotateBox(Rect box) override;
    void SetShapeSolutionRotation(float degrees) override { board_.AddSolutionRotation(degrees); }
    // Only type 1 shows the turns.
    void SetType(int type) override { showTurns_ = type == 1; }
    void DisableResetButton() override { HideRetryButton(); }

    void Do() override;
    void DrawAll(bool process) override;

private:
    void OnRetry() override;
    bool Check() override { return board_.Check(); }

    void Drop(oTileObject& tile);
    void TakeRotateBoxes();
    void UpdateJudgeButton() { SetJudgeButtonEnable(board_.Filled()); }

    TileBoard board_;
    FixedVector<oButtonObject, TileBoard::kMostTiles> rotateBoxes_;
    Hand<oTileObject> hand_;
    bool showTurns_ = false;
};
