/*
 * Follows one touch from press to release and turns it into board changes, sounds and a preview.
 * Process picks TouchDown, Hold or Release by the pen's state, and draws afterwards. The first two
 * go through PlaceTouchPoint, which fills stroke_ with the start, the snapped end and the preview;
 * Release reads what the frame before left there. Drawing is part of that path, because
 * DrawPreview withdraws the snap of a line that the board doesn't allow.
 */
#include "src/puzzle/divide/grid_manager.h"

#include "platform/display/compositor.h"
#include "src/core.h"
#include "src/puzzle/puzzle_sound.h"

namespace {

// The order matters: scripts pass these values as plain numbers from 0 to 4.
enum Type { kTypeTrace, kTypeLines, kTypeColoredLines, kTypeSolidPoints, kTypeSolidLines };

constexpr Rect kNoMoreArea = {64, 0, 640, 508};  // the notice is centred in it

// The pen acts this far up and left of where it is.
constexpr Point2D kStrokeShift = {5, 5};
constexpr Point2D kTapShift = {2, 5};

// Hold stops counting at 20, one past this limit, so a long touch stays too long to be a tap and
// the counter can't overflow.
constexpr int kLongestTap = 19;        // frames
constexpr float kShortestTracing = 3;  // cells
constexpr int kAnyDistance = INT32_MAX;

constexpr int kSoundTracing = 190;
constexpr int kPuzzlesWithOwnSounds[] = {84};
constexpr PuzzleSound kLineStarted = {.usual = 200, .own = 195, .puzzles = kPuzzlesWithOwnSounds};
constexpr PuzzleSound kLineChanged = {.usual = 201, .own = 196, .puzzles = kPuzzlesWithOwnSounds};

// How far the pen reaches, in cells. The first two are squared.
constexpr int NearReach(int blockSize) { return 3 * (16 / blockSize); }
// At block size 2 this is 4 * 8 = 32, so a point 5 cells away (25) is in reach and one 6 cells
// away (36) is not.
constexpr int SnapReach(int blockSize) { return 4 * (16 / blockSize); }
constexpr int TapReach(int blockSize) { return 5 * (4 / blockSize) / 2; }

// The first of the nearest accepted points, if its squared distance is below `reach`.
template <typename Accept>
std::optional<Point2D> Nearest(std::span<const Point2D> points, Point2D cell, int reach, Accept&& accept) {
    std::optional<Point2D> nearest;
    for (const Point2D point : points) {
        const Point2D way = point - cell;
        const int distance = way.x * way.x + way.y * way.y;
        // Since reach shrinks to the best distance so far, a later point that is equally near is
        // refused here and the earlier one stays.
        if (distance >= reach || !accept(point)) continue;
        reach = distance;
        nearest = point;
    }
    return nearest;
}

constexpr bool InLine(Point2D a, Point2D b) { return a.x == b.x || a.y == b.y; }

}  // namespace

oGridManagerObject::oGridManagerObject(int columns, int rows)
    : board(columns, rows), noMoreSprite_("nomorelines.spr") {
    // Half of the spare room goes before the picture: one 200 wide starts at 64 + (640 - 200) / 2
    // = 284.
    noMoreSprite_.Position(kNoMoreArea.Origin() +
                           Point2D{(kNoMoreArea.w - noMoreSprite_.CurrentWidth()) / 2,
                                   (kNoMoreArea.h - noMoreSprite_.CurrentHeight()) / 2});
    Reset();
}

void oGridManagerObject::SetType(int type) {
    // An unknown type changes nothing. The options below are only ever switched on, so a second
    // call adds to the first.
    if (!InRange(type, kTypeTrace, kTypeSolidLines)) return;
    mode_ = type == kTypeTrace ? Mode::Trace : Mode::Line;
    if (type == kTypeColoredLines) palette_.emplace();
    if (type == kTypeColoredLines || type == kTypeSolidLines) view.solidLines = true;
    if (type == kTypeSolidPoints) board.solidPoints = true;
}

void oGridManagerObject::Reset() {
    board.Reset();
    lastStrokeLength_ = 0;
    noMoreLines_ = false;
    font.ClearFontScreenMain();
    font.colorIndex = currentColour_;
}

void oGridManagerObject::Process() {
    if (pen.Pressed()) {
        TouchDown();
    } else if (pen.Valid()) {
        Hold();
    } else {
        if (pen.Released()) Release();
        // Has to follow Release, which still needs the finished stroke.
        stroke_ = {};  // also after a release that a window took
    }
    if (palette_) currentColour_ = palette_->TakeChoice().value_or(currentColour_);
    Draw();
}

void oGridManagerObject::TouchDown() {
    stroke_ = {};
    noMoreLines_ = false;
    if (PlaceTouchPoint(pen.Start()) && mode_ == Mode::Line) {
        // Without a line budget the usual sound is played even in the puzzles that have their own.
        sound.PlaySound(HasBudget() ? kLineStarted.Id() : kLineStarted.usual);
    }
}

void oGridManagerObject::Hold() {
    if (mode_ == Mode::Line && stroke_.preview) GX_SetLoupe();
    // True here when the pen came down away from the points and has now slid onto one, which
    // starts the stroke late.
    if (PlaceTouchPoint(pen.Position()) && mode_ == Mode::Line && HasBudget()) kLineStarted.Play();
    if (stroke_.heldFrames <= kLongestTap) ++stroke_.heldFrames;
}

void oGridManagerObject::Release() {
    // The points were already traced while the pen was down, so just the sound is left to end.
    if (mode_ == Mode::Trace) {
        sound.StopLoopSound();
    } else if (stroke_.snapped) {
        // The preview is missing when the pen was lifted before any Hold; then nothing is added.
        if (stroke_.preview) Report(board.AddLine(*stroke_.preview, currentColour_));
    } else if (stroke_.heldFrames <= kLongestTap) {
        Report(board.EraseNear(view.ToCell(pen.Last() - kTapShift), TapReach(view.blockSize)));
    }
}

bool oGridManagerObject::PlaceTouchPoint(Point2D pixel) {
    const Point2D cell = view.ToCell(pixel - kStrokeShift);
    const auto near = Nearest(board.Points(), cell, NearReach(view.blockSize), [](Point2D) { return true; });
    // In trace mode the distance is unlimited, because the snap point there gives the preview its
    // direction and needn't be close to the pen.
    const auto snap =
        Nearest(board.Points(), cell, mode_ == Mode::Line ? SnapReach(view.blockSize) : kAnyDistance,
                [&](Point2D point) { return MayEndOn(point, cell); });
    stroke_.snapped = snap.has_value();
    // As long as no point is near, the stroke has no start, and each further frame tries again.
    if (!stroke_.activePoint) {
        stroke_.activePoint = near;
        return near.has_value();
    }

    const Point2D start = *stroke_.activePoint;
    if (mode_ == Mode::Line) {
        // The start stays fixed for the whole stroke in line mode; the free end follows the pen
        // but is kept on the board.
        stroke_.preview = {start, board.Clamped(snap.value_or(cell))};
        return false;
    }
    if (near && (diagonals || InLine(start, *near))) {
        board.Trace({start, *near});
        // The point reached becomes the next start, so one stroke can run through a chain of
        // points.
        stroke_.activePoint = near;
    }
    PreviewTrace(start, snap, cell);
    return near.has_value();
}

// A stroke ends on the pen's side of its start.
bool oGridManagerObject::MayEndOn(Point2D point, Point2D penCell) const {
    if (!stroke_.activePoint) return true;
    const Point2D toPoint = point - *stroke_.activePoint;
    const Point2D toPen = penCell - *stroke_.activePoint;
    if (toPoint == Point2D{}) return false;

    // The longer axis of the pen's way decides. For a way of (6, 2) a point at (4, 0) is accepted,
    // (-4, 0) is not, and (4, 3) is accepted with diagonals. Equal lengths count as vertical.
    if (std::abs(toPen.x) > std::abs(toPen.y)) {
        return toPoint.x * toPen.x > 0 && (diagonals || toPoint.y == 0);
    }
    // In this branch toPen.y is 0 only when the pen is on the start itself, and then either side
    // will do.
    return (toPen.y == 0 || toPoint.y * toPen.y > 0) && (diagonals || toPoint.x == 0);
}

// The preview heads for the snap point, and is as long as the way to the pen.
void oGridManagerObject::PreviewTrace(Point2D start, std::optional<Point2D> snap, Point2D penCell) {
    stroke_.preview.reset();
    if (!snap) return sound.StopLoopSound();

    const float length = Distance(start, penCell);
    // Compares with the length stored by the last call and replaces it at once, so the sound runs
    // while the length changes by a cell or more between calls.
    const bool moving = std::abs(length - std::exchange(lastStrokeLength_, length)) >= 1;
    moving ? sound.StartLoopSound(kSoundTracing) : sound.StopLoopSound();

    // Not 0, because MayEndOn refuses the start as an end, so the division in `along` holds. With
    // x from 10 to 20, whole 10 and length 4, the preview ends at x = 14.
    const float whole = Distance(start, *snap);
    const auto along = [&](int from, int to) { return ToInt(from + length * (to - from) / whole); };
    const Point2D end =
        length > whole ? *snap : board.Clamped({along(start.x, snap->x), along(start.y, snap->y)});
    // Must come after the sound has been started above, or a preview that ends in a wall would
    // still be heard.
    if (board.At(end).type == CutBoard::CellType::Wall) sound.StopLoopSound();
    if (length >= kShortestTracing) stroke_.preview = {start, end};
}

void oGridManagerObject::Report(CutBoard::Outcome outcome) {
    // The notice stays until the next touch or a reset.
    if (outcome.overBudget) noMoreLines_ = true;
    if (!HasBudget()) return;
    for (int change = 0; change < outcome.changedRecords; ++change) kLineChanged.Play();
}

void oGridManagerObject::Draw() {
    if (mode_ == Mode::Trace) {
        view.DrawTraced(board, stroke_.activePoint);
    } else {
        view.DrawLineEnds(board);
        if (palette_) {
            view.DrawForks(board);
            palette_->Process();
        }
    }
    if (stroke_.preview) DrawPreview(*stroke_.preview);
    if (noMoreLines_) noMoreSprite_.Play();
}

void oGridManagerObject::DrawPreview(CutLine preview) {
    const bool allowed = board.Allows(preview);
    // Release looks at this flag in a later frame, so clearing it keeps a forbidden line from
    // being recorded.
    if (!allowed) stroke_.snapped = false;

    if (mode_ == Mode::Trace) {
        if (allowed) view.DrawTracing(preview);
        return;
    }
    // With solid points the stroke stays hidden until it has found an end; the marker at its start
    // is drawn regardless.
    if (allowed && (stroke_.snapped || !board.solidPoints)) view.DrawStroke(preview);
    if (stroke_.snapped) view.DrawStrokeEnd(preview.to);
    view.DrawStrokeEnd(preview.from);
}
