/*
 * Decides where a block may go and whether the puzzle is solved, with PieceAt to find the topmost
 * piece on a cell. Solving has two separate tests, one for goal markers and one for solution cells
 * and typed targets; the caller picks. Markers remember whether they were covered, so after a move
 * UpdateGoalMarkers has to run before GoalMarkersCovered.
 */
#include "src/puzzle/slide/slide_board.h"

#include <algorithm>

#include "src/common.h"

namespace {

using Kind = oSlidePieceObject::Kind;

constexpr int kLongestSide = 64;
constexpr Point2D kNoSolution = {-1, -1};

}  // namespace

void SlideBoard::SetGridSize(int columns, int rows) {
    if (InRange(columns, 1, kLongestSide) && InRange(rows, 1, kLongestSide)) size_ = {columns, rows};
}

void SlideBoard::SetCellSize(int pixels) {
    if (InRange(pixels, 1, kFrameWidth)) cellSize_ = pixels;
}

void SlideBoard::AddSolution(Point2D cell) {
    if (!pieces_.empty()) pieces_.back().solution = cell == kNoSolution ? std::nullopt : std::optional(cell);
}

void SlideBoard::SetShapeType(int type) {
    if (!pieces_.empty()) pieces_.back().shapeType = type;
}

void SlideBoard::Init() {
    const auto outside = [this](const Piece& piece) { return !Contains(piece.Cell()); };
    // remove_if only moves the kept pieces to the front, and the loop pops the rest. A block is
    // judged by its own cell alone, not by all that it covers.
    const auto dropped = std::remove_if(pieces_.begin(), pieces_.end(), outside);
    while (pieces_.end() != dropped) pieces_.pop_back();
    // Markers covered from the start are noted here, so that they do not count as newly covered
    // later.
    UpdateGoalMarkers();
}

void SlideBoard::Reset() {
    for (Piece& piece : pieces_) piece.Reset();
    UpdateGoalMarkers();
}

bool SlideBoard::Contains(Point2D cell) const { return InArea(cell, {0, 0, size_.x - 1, size_.y - 1}); }

SlideBoard::Piece* SlideBoard::PieceAt(Point2D cell) {
    if (!Contains(cell)) return nullptr;
    Piece* top = nullptr;
    for (Piece& piece : pieces_) {
        if (piece.Is(Kind::GoalMarker) || !piece.Covers(cell, cellSize_)) continue;
        // A gate never hides the block that stands in it.
        if (!top || top->Is(Kind::Gate) || !piece.Is(Kind::Gate)) top = &piece;
    }
    return top;
}

bool SlideBoard::CanMove(const Piece& piece, Point2D to) {
    const Point2D size = piece.GetSize(cellSize_);
    for (int y = to.y; y < to.y + size.y; ++y) {
        for (int x = to.x; x < to.x + size.x; ++x) {
            if (!Contains({x, y})) return false;
            // PieceAt could find the moving block itself here: one two cells wide, going right by
            // one, still overlaps its old place.
            if (piece.Covers({x, y}, cellSize_)) continue;
            const Piece* other = PieceAt({x, y});
            if (other && !piece.Passes(*other)) return false;
        }
    }
    return true;
}

bool SlideBoard::Step(Piece& piece, Point2D step) {
    if (!piece.MovesBy(step) || !CanMove(piece, piece.Cell() + step)) return false;
    piece.Move(step, cellSize_);
    return true;
}

bool SlideBoard::Gliding() const { return std::ranges::any_of(pieces_, &Piece::Gliding); }

int SlideBoard::UpdateGoalMarkers() {
    int newlyCovered = 0;
    for (Piece& marker : pieces_) {
        if (!marker.Is(Kind::GoalMarker)) continue;
        const bool covered = PieceAt(marker.Cell()) != nullptr;
        // Only the change from free to covered counts: a marker that stays covered adds 0.
        newlyCovered += covered && !marker.covered;
        marker.covered = covered;
    }
    return newlyCovered;
}

bool SlideBoard::GoalMarkersCovered() const {
    // With no markers at all this is true.
    return std::ranges::all_of(
        pieces_, [](const Piece& piece) { return !piece.Is(Kind::GoalMarker) || piece.covered; });
}

bool SlideBoard::BlocksInPlace() {
    // A block without a solution may lie anywhere.
    const auto placed = [](const Piece& piece) { return !piece.solution || piece.solution == piece.Cell(); };
    const auto met = [this](const Target& target) {
        const Piece* piece = PieceAt(target.cell);
        return piece && piece->shapeType == target.type;
    };
    return std::ranges::all_of(pieces_, placed) && std::ranges::all_of(targets_, met);
}
