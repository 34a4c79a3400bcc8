/*
 * Turns the pen into moves on the board and draws the result, one frame per Process call. The
 * board decides the mode: while a path is being drawn the pen extends or lifts it, otherwise a
 * press starts, continues or erases one. GetPenGridPosition turns the pen into a cell for both
 * modes, and ToPixel turns cells back into pixels for drawing and for measuring distances.
 */
#include "src/puzzle/connect/connect_grid.h"

#include "src/core.h"

namespace {

using Code = ConnectBoard::Code;

constexpr Point2D kDefaultOrigin = {104, 68};
constexpr int kCellSize = 20;
constexpr int kGridSize = ConnectBoard::kSide * kCellSize;
constexpr Point2D kPenShift = {10, 10};  // the pen acts this far up and left of where it is
constexpr Point2D kCellMiddle = {kCellSize / 2, kCellSize / 2};
constexpr Point2D kLetterOverhang = {12, 12};

constexpr int kSoundJoined = 162;

constexpr std::string_view kJoinedLetters[] = {"a", "b", "c", "d"};
constexpr std::string_view kOpenLetters[] = {"ablock", "bblock", "cblock", "dblock"};

struct Piece {
    Point2D first;
    Point2D second;
    std::string_view animation;
};

// In order of preference.
constexpr Piece kPieces[] = {
    {ConnectBoard::kUp, ConnectBoard::kDown, "vertical"},
    {ConnectBoard::kLeft, ConnectBoard::kRight, "horizontal"},
    {ConnectBoard::kRight, ConnectBoard::kDown, "upright"},
    {ConnectBoard::kDown, ConnectBoard::kLeft, "upleft"},
    {ConnectBoard::kUp, ConnectBoard::kRight, "downright"},
    {ConnectBoard::kUp, ConnectBoard::kLeft, "downleft"},
};

}  // namespace

oConnectGridObject::oConnectGridObject()
    : origin(kDefaultOrigin), pieceSprite_("connect.spr"), endSprite_("connect.spr", {}, "end") {}

void oConnectGridObject::Process() {
    // The mode is read once, so a press that starts a path and the first step of that path fall in
    // different frames.
    board.Drawing() ? ProcessStart() : ProcessNormal();
    Draw();
}

void oConnectGridObject::ProcessNormal() {
    if (!pen.Pressed()) return;
    // The order is a priority: a letter near the pen wins over a loose end, and erasing is left
    // for when neither is near.
    if (const auto letter = FindNearPen(Code::Letter)) {
        board.StartAt(*letter);
    } else if (const auto end = FindNearPen(Code::LooseEnd)) {
        board.ContinueAt(*end);
    } else if (pen.InArea({origin.x, origin.y, kGridSize, kGridSize})) {
        board.EraseSegment(GetPenGridPosition());
    }
}

void oConnectGridObject::ProcessStart() {
    if (!pen.Valid()) {
        board.Lift();
    } else if (board.DrawToward(GetPenGridPosition())) {
        sound.PlaySound(kSoundJoined);
    }
}

Point2D oConnectGridObject::ToPixel(Point2D cell) const {
    return origin + Point2D{cell.x * kCellSize, cell.y * kCellSize};
}

Point2D oConnectGridObject::GetPenGridPosition() const {
    // A pen off the grid gives the nearest edge cell, so a path can go on along the border. With
    // the default origin, a pen at x = 150 gives 150 - 10 - 104 = 36, and 36 / 20 is column 1.
    const Point2D at = pen.Position() - kPenShift - origin;
    return {Clamp(at.x / kCellSize, 0, ConnectBoard::kSide - 1),
            Clamp(at.y / kCellSize, 0, ConnectBoard::kSide - 1)};
}

std::optional<Point2D> oConnectGridObject::FindNearPen(Code code) const {
    const auto distance = [this](Point2D cell) {
        return Distance(ToPixel(cell) + kCellMiddle, pen.Position() - kPenShift);
    };
    std::optional<Point2D> nearest;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            // From an edge cell this reaches one step outside the grid, so At has to accept such
            // coordinates.
            const Point2D cell = GetPenGridPosition() + Point2D{x, y};
            if (board.At(cell).code != code) continue;
            // On a tie the earlier cell stays: the upper one, or the left one within a row.
            if (!nearest || distance(cell) < distance(*nearest)) nearest = cell;
        }
    }
    return nearest;
}

void oConnectGridObject::Draw() {
    ConnectBoard::ForEachCell([this](Point2D cell) { DrawPosition(cell); });
    // The letters overhang their cells, and belong on top.
    ConnectBoard::ForEachCell([this](Point2D cell) {
        if (board.At(cell).code == Code::Letter) DrawPosition(cell);
    });
}

std::string_view oConnectGridObject::ConvertPiece(Point2D cell) const {
    if (board.At(cell).direction == Point2D{}) return {};
    for (const Piece& piece : kPieces) {
        // The first match wins: with owned neighbours above, below and to the right, the cell gets
        // "vertical", not "downright".
        if (board.At(cell + piece.first).owner && board.At(cell + piece.second).owner) return piece.animation;
    }
    return {};
}

void oConnectGridObject::DrawPosition(Point2D at) {
    const ConnectBoard::Cell& cell = board.At(at);
    if (cell.code == Code::Wall) return;

    if (cell.code == Code::Letter) {
        // Letters' owners count from 1, so owner 2 takes entry 1, the "b" pictures.
        pieceSprite_.Select((board.Joined(cell.owner) ? kJoinedLetters : kOpenLetters)[cell.owner - 1]);
        pieceSprite_.PlayAt(ToPixel(at) - kLetterOverhang);
    } else if (const std::string_view piece = ConvertPiece(at); !piece.empty()) {
        pieceSprite_.Select(piece);
        pieceSprite_.PlayAt(ToPixel(at));
    } else if (cell.code == Code::LooseEnd || (at == board.Head() && cell.owner != 0)) {
        endSprite_.PlayAt(ToPixel(at));
    }
}
