#pragma once

#include <optional>

#include "src/puzzle/divide/cut_board.h"
#include "src/puzzle/divide/cut_palette.h"
#include "src/puzzle/divide/cut_view.h"
#include "src/text/font.h"

// Turns the pen's strokes into lines on a CutBoard. In line mode a stroke runs from one touch point to
// another and counts when the pen is lifted; in trace mode every point that the pen reaches counts at once.
class oGridManagerObject {
public:
    oGridManagerObject(int columns, int rows);

    // One of the scripts' five types: a mode and its options.
    void SetType(int type);

    void Reset();

    // Follows the pen, and draws all but the recorded lines.
    void Process();

    CutBoard board;
    CutView view;
    bool diagonals = false;

private:
    enum class Mode { Trace, Line };

    // The touch in progress.
    struct Stroke {
        std::optional<Point2D> activePoint;  // where it starts
        std::optional<CutLine> preview;
        bool snapped = false;  // it has found a point to end on
        int heldFrames = 0;
    };

    void TouchDown();
    void Hold();
    void Release();

    // True when a point has become the active one.
    bool PlaceTouchPoint(Point2D pixel);
    bool MayEndOn(Point2D point, Point2D penCell) const;
    void PreviewTrace(Point2D start, std::optional<Point2D> snap, Point2D penCell);
    void Report(CutBoard::Outcome outcome);

    bool HasBudget() const { return board.lineBudget < CutBoard::kNoBudget; }

    void Draw();
    void DrawPreview(CutLine preview);

    Mode mode_ = Mode::Trace;
    Stroke stroke_;
    float lastStrokeLength_ = 0;
    std::optional<CutPalette> palette_;
    int currentColour_ = kTextUser;
    bool noMoreLines_ = false;
    AnimationShellObject noMoreSprite_;
};
