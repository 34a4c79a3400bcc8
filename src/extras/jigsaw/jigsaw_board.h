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

    // The board's steps of the screen's frame, in the order the screen takes them. Whatever is drawn later
    // lies on top.

    // The shadow of a selected piece that waits on the placing spot.
    void DrawWaitingShadow();
    // Every piece but the one being turned takes a step toward its nearest quarter turn.
    void Settle();
    // A touch picks a piece up, or takes the selected piece's grip; the pen turns a gripped piece.
    void ChooseAndTurn(bool mayChoose);
    // Every piece on the board but the selected one.
    void DrawPiecesAtRest();
    void DrawHeldShadow();
    // The dragged piece follows the pen. On release it is dropped, and the answer is true.
    bool MoveHeldPiece();
    void DrawSelected();
    // The grip of the selected piece, and where it came from.
    void DrawMarks();
    // The placing spot overlaps the board, so what waits there is drawn again on top.
    void DrawPlacingSpot();

    // After the frame: cuts the rotations to whole degrees, and answers whether all are quarter turns.
    bool AlignRotations();

private:
    enum class Hold { None, Dragging, Turning };

    void Grab();
    void Release();
    void RePositionTile(oTileJigsawObject& tile);
    bool SelectedOnPlacingSpot() const;

    void DrawShadow();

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
