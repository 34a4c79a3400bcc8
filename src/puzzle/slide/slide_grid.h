#pragma once

#include <optional>
#include <string_view>

#include "src/puzzle/slide/slide_board.h"

// A SlideBoard on the screen: moves its blocks by pen, with their sounds, and counts the moves.
class oSlideGridObject {
public:
    enum class Mode {
        Tap,   // a block slides as far as it can toward the side that was tapped; the goal markers decide
        Drag,  // a block follows the pen cell by cell; solution cells and typed targets decide
    };

    oSlideGridObject();

    // The block's sheet and speed follow the mode as it is now.
    void AddBlock(Point2D cell, int kind, std::string_view animation);

    void Reset();
    // Draws, and with `process` first follows the pen.
    void Process(bool process);
    // True when the board is at rest and solved. Plays the sounds of the goals that were reached.
    bool Check();

    SlideBoard board;
    Mode mode = Mode::Tap;
    Point2D origin;  // of cell 0, 0

private:
    using Piece = oSlidePieceObject;

    // The block under the pen, and where the pen was at its last step.
    struct Drag {
        Piece* piece = nullptr;
        Point2D lastCell;
        Point2D lastPen;
    };

    // The cell at a point of a touch that began on the board.
    std::optional<Point2D> TouchedCell(Point2D pixel) const;

    void SlideTapped();
    void PickUp();
    void Move4Way();
    void EndTouch();
    void Glide(Piece& piece);
    void DrawAll();

    AnimationShellObject counterSprite_;
    std::optional<Drag> drag_;
    bool moved_ = false;  // by the touch in progress
    int moves_ = 0;
};
