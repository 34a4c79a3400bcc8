/*
 * Turns the pen into moves of the blocks on a SlideBoard, which decides what is allowed, and draws
 * them with a move counter. In Tap mode a released touch slides a block as far as it will go; in
 * Drag mode the touched block follows the pen in single steps. `moved_` notes that a touch moved
 * something, and EndTouch turns it into one count.
 */
#include "src/puzzle/slide/slide_grid.h"

#include <algorithm>

#include "src/core.h"
#include "src/puzzle/puzzle_sound.h"

namespace {

constexpr NumberField kCounter = {.at = {346, 45}, .places = 4, .spacing = 20};
constexpr int kMostMoves = 9999;

constexpr int kTapSpeed = 5;
constexpr int kDragSpeed = 10;
constexpr float kPenJitter = 1;  // pixels

constexpr int kSoundSliding = 180;
constexpr int kSoundMarkerCovered = 181;

constexpr int kPuzzlesWithOwnDragging[] = {124};
constexpr int kPuzzlesWithOwnEnding[] = {136, 142, 143};
constexpr PuzzleSound kDragging = {.usual = 185, .own = 188, .puzzles = kPuzzlesWithOwnDragging};
constexpr PuzzleSound kInPlace = {.usual = 187, .own = 186, .puzzles = kPuzzlesWithOwnEnding};

}  // namespace

oSlideGridObject::oSlideGridObject() : counterSprite_("river_count.spr") {}

void oSlideGridObject::AddBlock(Point2D cell, int kind, std::string_view animation) {
    // The mode must be set before the blocks are added, since each gets its sheet and speed here.
    const bool tap = mode == Mode::Tap;
    const AnimationShellObject sprite(tap ? "slidepuzzle.spr" : "slidepuzzle2.spr", {}, animation);
    board.AddBlock({cell, Piece::Kind{kind}, sprite, tap ? kTapSpeed : kDragSpeed});
}

void oSlideGridObject::Reset() {
    board.Reset();
    drag_.reset();
    moves_ = 0;
}

void oSlideGridObject::Process(bool process) {
    if (process) {
        if (mode == Mode::Tap && pen.Released() && !board.Gliding()) SlideTapped();
        if (mode == Mode::Drag && pen.Valid() && !drag_) PickUp();
        // EndTouch follows SlideTapped, so that a slide begun by a release is counted once the pen
        // is up.
        if (!pen.Valid()) EndTouch();
        if (drag_) Move4Way();
        for (Piece& piece : board.Pieces()) Glide(piece);
    }
    DrawAll();
}

std::optional<Point2D> oSlideGridObject::TouchedCell(Point2D pixel) const {
    const int size = board.CellSize();
    if (!pen.InArea({origin.x, origin.y, board.Size().x * size, board.Size().y * size})) return std::nullopt;
    const Point2D cell = {(pixel.x - origin.x) / size, (pixel.y - origin.y) / size};
    return board.Contains(cell) ? std::optional(cell) : std::nullopt;
}

void oSlideGridObject::SlideTapped() {
    const std::optional<Point2D> cell = TouchedCell(pen.Start());
    Piece* piece = cell ? board.PieceAt(*cell) : nullptr;
    if (!piece || piece->Is(Piece::Kind::FourWay)) return;

    // The touched side of the block's centre gives the direction: a horizontal block touched left
    // of it slides left, and exactly on it, right.
    const Point2D side = pen.Start() - (piece->Area(board.CellSize()) + origin).Center();
    const Point2D step = piece->Is(Piece::Kind::Horizontal) ? Point2D{side.x < 0 ? -1 : 1, 0}
                                                            : Point2D{0, side.y < 0 ? -1 : 1};
    while (board.Step(*piece, step)) moved_ = true;
    if (moved_) sound.StartLoopSound(kSoundSliding);
}

void oSlideGridObject::PickUp() {
    const std::optional<Point2D> cell = TouchedCell(pen.Position());
    if (Piece* piece = cell ? board.PieceAt(*cell) : nullptr) drag_ = {piece, *cell, pen.Position()};
}

void oSlideGridObject::Move4Way() {
    Piece& piece = *drag_->piece;
    const std::optional<Point2D> cell = TouchedCell(pen.Position());
    if (piece.Gliding() || !cell || *cell == drag_->lastCell) return;
    if (Distance(pen.Position(), drag_->lastPen) <= kPenJitter) return;
    // Noted even if the step fails, so that a blocked block is tried again only when the pen has
    // moved by more than the jitter. `lastCell` changes only with a step.
    drag_->lastPen = pen.Position();

    const Point2D way = *cell - drag_->lastCell;
    // Sideways wins on a diagonal: {2, -1} gives {1, 0}, but {0, -1} for a vertical block.
    const bool across = way.x != 0 && !piece.Is(Piece::Kind::Vertical);
    const Point2D step = across ? Point2D{Clamp(way.x, -1, 1), 0} : Point2D{0, Clamp(way.y, -1, 1)};
    if (step == Point2D{} || !board.Step(piece, step)) return;
    moved_ = true;
    sound.StartLoopSound(kDragging.Id());
    drag_->lastCell = *cell;
}

void oSlideGridObject::EndTouch() {
    // However many cells were crossed, a touch counts once; clearing the flag keeps later frames
    // from counting it again.
    if (std::exchange(moved_, false)) moves_ = std::min(moves_ + 1, kMostMoves);
    drag_.reset();
}

void oSlideGridObject::Glide(Piece& piece) {
    for (const auto axis : {&Point2D::x, &Point2D::y}) {
        if (!piece.Glide(axis)) continue;
        // A dragged block goes straight on, so that neither it nor its sound pauses at every cell.
        if (drag_ && drag_->piece == &piece) Move4Way();
        // Asked after Move4Way, which may have sent the block on; then the sound goes on too.
        if (!piece.Gliding()) sound.StopLoopSound();
    }
}

void oSlideGridObject::DrawAll() {
    for (Piece& piece : board.Pieces()) piece.Draw(origin, board.CellSize());
    DrawNumber(counterSprite_, moves_, kCounter);
}

bool oSlideGridObject::Check() {
    // Nothing is judged in mid-move, so a marker that a block only slides across is neither noted
    // nor sounded.
    if (board.Gliding() || pen.Valid()) return false;
    if (mode == Mode::Tap) {
        // One sound for each marker newly covered; another check of the same board gets 0 and
        // stays silent.
        for (int left = board.UpdateGoalMarkers(); left > 0; --left) sound.PlaySound(kSoundMarkerCovered);
        return board.GoalMarkersCovered();
    }
    if (!board.BlocksInPlace()) return false;
    kInPlace.Play();
    return true;
}
