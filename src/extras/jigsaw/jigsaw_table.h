#pragma once

#include <array>
#include <optional>

#include "src/extras/jigsaw/jigsaw.h"

// The pieces of the full-screen jigsaw, on the board and in the tray below it. A tap turns a piece; a drag
// moves it, onto the nearest cell of the board or else back to the tray.
class JigsawTable {
public:
    // From and to the game state.
    void LoadData();
    void SaveData() const;

    // Follows the pen, once a frame.
    void Process();
    void Draw();

    bool IsCompleted() const;

private:
    enum class DragState { Idle, Dragging, Turning, Returning };

    struct Piece {
        Point2D at;  // its centre
        int degrees = 0;
    };

    void WatchPen();
    std::optional<int> PieceNear(Point2D at) const;
    void Drag();
    void Drop(int piece);
    void SendBack(int piece);
    void Turn();
    void FlyBack();
    void DrawPiece(int piece);

    std::array<Piece, kJigsawPieces> pieces_;
    DragState dragState_ = DragState::Idle;
    std::optional<int> selected_;
    Point2D touchStart_;

    int returning_ = 0;  // the piece on its way to the tray
    Point2D returnStart_;
    int returnCount_ = 0;

    JigsawSheet largeSprite_{"jigsaw_piece_large.spr"};
    JigsawSheet smallSprite_{"jigsaw_piece_small.spr"};
    JigsawSheet shadowSprite_{"jigsaw_piece_shadow.spr"};
};
