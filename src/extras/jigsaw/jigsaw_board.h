#pragma once

#include "src/extras/jigsaw/jigsaw_tile.h"
#include "src/fixed_vector.h"

// The pieces of the two-screen jigsaw, and the moves on its board. A piece dropped on another changes
// places with it.
class JigsawBoard {
public:
    // As the game state has it.
    JigsawBoard();
    void UpdateSystemData() const;

    oTileJigsawObject& Tile(int piece) { return tiles_[piece]; }

    // Lays a piece from the tray on the placing spot, selected.
    void Receive(oTileJigsawObject& tile);
    // Sends whatever lies on the placing spot back to the tray, and selects nothing.
    void ClearPlacingSpot();

    // Before drawing: lets the pieces settle, and the pen choose and turn one.
    void ChooseAndTurn(bool mayChoose);
    // With `process`, the selected piece also follows the pen and is dropped.
    void Draw(bool process);
    // After drawing: cuts the rotations to whole degrees, and answers whether all are quarter turns.
    bool AlignRotations();

private:
    enum class Hold { None, Dragging, Turning };

    void Grab();
    void Release();
    void RePositionTile(oTileJigsawObject& tile);
    bool SelectedOnPlacingSpot() const;

    void DrawSelected(bool process);
    void DrawShadow();
    void DrawMarks();

    FixedVector<oTileJigsawObject, kJigsawPieces> tiles_;
    oTileJigsawObject* selected_ = nullptr;
    Hold hold_ = Hold::None;  // of the selected piece
    float grabOffset_ = 0;    // the pen's angle less the piece's, when the grip was taken
    bool fromTray_ = false;   // the placing spot was filled from the tray

    JigsawSheet shadow_{"jigsaw_piece_shadow.spr"};
    AnimationShellObject gripSprite_{"pict_puzzle_rot.spr"};
    AnimationShellObject changeSprite_;
    float gripPhase_ = 0;
};
