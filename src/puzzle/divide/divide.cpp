/*
 * Passes a script's settings on to the grid, then runs the puzzle and has the drawn lines judged.
 * Positions and sizes on the board are turned into cells on the way in, but the grid's own
 * position goes through FromScript instead. The judge button starts disabled and then depends on
 * whether the board is blank.
 */
#include "src/puzzle/divide/divide.h"

#include "src/core.h"

namespace {

// Scripts measure the board in fifths of a cell, which at the usual block size are pixels.
constexpr int kUnitsPerCell = 5;

// As many of the smallest cells as reach across the frame.
constexpr int kMostCells = kFrameWidth * 2 / kUnitsPerCell;

// The remainder is dropped, so {12, 15} becomes cell {2, 3}.
constexpr Point2D ToCells(Point2D units) { return {units.x / kUnitsPerCell, units.y / kUnitsPerCell}; }

}  // namespace

qDivideObject::qDivideObject() {
    SetUpBoard();
    SetJudgeButtonEnable(false);
}

void qDivideObject::SetGridSize(int width, int height) {
    const Point2D size = ToCells({width, height});
    // Sizes below 5 units come to 0 cells and are refused, which leaves the present grid as it
    // was. An accepted size builds a new grid, and any settings made on an earlier one are lost
    // with it, so this call has to come first.
    if (InRange(size.x, 1, kMostCells) && InRange(size.y, 1, kMostCells)) grid_.emplace(size.x, size.y);
}

void qDivideObject::SetGridPosition(Point2D at) {
    if (grid_) grid_->view.origin = FromScript(at);
}

void qDivideObject::SetBlockSize(int size) {
    if (grid_ && InRange(size, 1, kFrameWidth)) grid_->view.blockSize = size;
}

void qDivideObject::SetType(int type) {
    if (grid_) grid_->SetType(type);
}

void qDivideObject::SetNumTouch(int lines) {
    if (grid_) grid_->board.lineBudget = lines;
}

void qDivideObject::SetGridTypeRange(Point2D from, Point2D to, uint8_t type) {
    if (grid_) grid_->board.SetGridTypeRange(ToCells(from), ToCells(to), CutBoard::CellType{type});
}

void qDivideObject::AddTouchPoint(Point2D at) {
    if (grid_) grid_->board.AddTouchPoint(ToCells(at));
}

void qDivideObject::AddCheckLine(Point2D from, Point2D to) {
    if (grid_) grid_->board.AddCheckLine({ToCells(from), ToCells(to)});
}

void qDivideObject::SetEnableNaname(bool diagonals) {
    if (grid_) grid_->diagonals = diagonals;
}

void qDivideObject::SetLineColor(Rgb555 color) {
    if (grid_) grid_->view.lineColor = color;
}

void qDivideObject::SetPenColor(Rgb555 color) {
    if (grid_) grid_->view.penColor = color;
}

void qDivideObject::Do() {
    DoProblemIntro();
    if (grid_) grid_->board.Init();
    Play(
        OnResetKeys(), [this] { SetJudgeButtonEnable(AnythingDrawn()); }, Command::Hint, Command::Tutorial,
        Command::Memo, [this] { TakeJudgeButton(); }, Command::Retry, Command::Later);
    if (!ResetGame()) draw.FadeOutOnly();
}

void qDivideObject::DrawAll(bool process) {
    if (grid_) {
        grid_->view.DrawFontLineAll(grid_->board);
        // The recorded lines above are drawn even in frames without processing; the pen, the
        // preview and the palette wait for this call.
        if (process) grid_->Process();
    }
    BaseDrawAll(process);
}

void qDivideObject::OnRetry() {
    if (grid_) grid_->Reset();
}

// The tap on the button may itself have erased the last line.
void qDivideObject::TakeJudgeButton() {
    if (AnythingDrawn() && Button(Command::Judge).Clicked()) Answer(Check());
}
