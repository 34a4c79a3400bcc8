/*
 * Lets the player drag queens from a tray onto a board and judges whether they leave each other
 * alone. Each queen's place says whether it waits, is held or stands on its square, and the set of
 * occupied squares is worked out from that whenever it is needed. DoCheck fills attacked_, which
 * both the verdict and the red squares rely on; the next pen contact or a reset clears it through
 * EndCheck.
 */
#include "src/puzzle/queen/chessboard.h"

#include <algorithm>

#include "src/core.h"

namespace {

using Look = oQueenObject::Look;
using Place = oQueenObject::Place;

constexpr int kSquareSide = 50;
constexpr Point2D kTrayAt = {562, 192};
constexpr Point2D kTrayPitch = {58, 56};

Point2D TrayPlace(int index) {
    // Two to a row: index 3 lies at 562 + 58 = 620 and 192 + 56 = 248.
    return kTrayAt + Point2D{kTrayPitch.x * (index % 2), kTrayPitch.y * (index / 2)};
}

// InArea counts the far edges as inside, hence the minus one: size 8 accepts 0 to 7.
bool OnBoardOfSize(Point2D square, int size) { return InArea(square, {0, 0, size - 1, size - 1}); }

}  // namespace

bool oChessboardObject::SetBoard(Point2D at, int size) {
    // A refused size leaves the earlier board as it was.
    if (!InRange(size, 1, kLargestSize)) return false;
    at_ = at;
    size_ = size;
    return true;
}

void oChessboardObject::AddQueen() { queens_.Add(); }

void oChessboardObject::AddGoldQueen(Point2D square) {
    // A script may give the board's size afterwards.
    if (!OnBoardOfSize(square, size_ > 0 ? size_ : kLargestSize)) return;
    if (oQueenObject* queen = queens_.Add()) {
        queen->place = Place::Board;
        queen->square = square;
        // Being fixed, it keeps its square when Reset sends the others to the tray.
        queen->movable = false;
    }
}

void oChessboardObject::Reset() {
    EndCheck();
    hand_.Empty();
    onBoardExists_ = false;
    for (oQueenObject& queen : queens_) {
        if (queen.movable) queen.place = Place::Tray;
    }
}

template <typename Visit>
void oChessboardObject::ForEachSquare(Visit visit) const {
    for (int row = 0; row < size_; ++row) {
        for (int column = 0; column < size_; ++column) visit(Point2D{column, row});
    }
}

Point2D oChessboardObject::Corner(Point2D square) const {
    return at_ + Point2D{kSquareSide * square.x, kSquareSide * square.y};
}

oChessboardObject::Squares oChessboardObject::Occupied() const {
    Squares occupied;
    for (const oQueenObject& queen : queens_) {
        if (queen.IsOnBoard()) occupied.Add(queen.square);
    }
    return occupied;
}

// Judging.

bool oChessboardObject::DoCheck() {
    checking_ = true;
    // The grid must be complete before Check reads it.
    MakeCollisionGrid();
    return Check();
}

void oChessboardObject::MakeCollisionGrid() {
    attacked_ = {};
    for (const oQueenObject& queen : queens_) {
        if (queen.IsOnBoard()) FillCollisionGrid(queen.square);
    }
}

void oChessboardObject::FillCollisionGrid(Point2D from) {
    ForEachSquare([&](Point2D square) {
        const Point2D way = square - from;
        // From (2, 3) to (5, 6) the way is (3, 3), a diagonal. Queens in between do not block the
        // line; the verdict is the same, because a queen standing in the way is attacked itself.
        const bool inLine = way.x == 0 || way.y == 0 || std::abs(way.x) == std::abs(way.y);
        if (inLine && square != from) attacked_.Add(square);
    });
}

bool oChessboardObject::Check() const {
    const Squares occupied = Occupied();
    int safeQueens = 0;
    int safeEmptySquares = 0;
    ForEachSquare([&](Point2D square) {
        if (!attacked_.Has(square)) ++(occupied.Has(square) ? safeQueens : safeEmptySquares);
    });
    // Compared with all queens, not just those on the board: with one of 8 still in the tray at
    // most 7 can be counted, and the answer is wrong.
    if (safeQueens != queens_.size()) return false;
    return checkMode_ == CheckMode::Peaceful || (checkMode_ == CheckMode::Covering && safeEmptySquares == 0);
}

bool oChessboardObject::RedExists() const {
    return std::ranges::any_of(queens_, [this](const oQueenObject& queen) { return IsRed(queen); });
}

void oChessboardObject::EndCheck() {
    checking_ = false;
    attacked_ = {};
}

// Playing.

void oChessboardObject::Process(bool process) {
    // This also sets the positions of the waiting queens, so it runs before the pen is handled.
    DrawTray();
    if (checking_ && checkMode_ == CheckMode::Covering) DrawAttackedSquares();
    if (process) HandlePen();
    DrawQueens();
}

void oChessboardObject::HandlePen() {
    if (pen.Valid()) EndCheck();
    // A held queen no longer occupies its square, so it can be put back where it came from.
    if (oQueenObject* queen = hand_.PickUp(queens_, &oQueenObject::Touched)) queen->place = Place::Held;
    hand_.Carry(&oQueenObject::FollowPen, [this](oQueenObject& queen) { RepositionQueen(queen); });
}

void oChessboardObject::RepositionQueen(oQueenObject& queen) {
    const int side = size_ * kSquareSide;
    const Point2D center = queen.Center() - at_;
    // The right and the bottom edge belong to the last column and row.
    const Point2D square = {std::min(center.x / kSquareSide, size_ - 1),
                            std::min(center.y / kSquareSide, size_ - 1)};
    // On a board of size 8, a centre at x = 400 divides to column 8 and is brought back to 7. A
    // centre slightly left of the board, such as -10, also divides to column 0, so it is the test
    // of the centre itself that turns it away.
    const bool lands = size_ > 0 && InArea(center, {0, 0, side, side}) && !Occupied().Has(square);
    queen.place = lands ? Place::Board : Place::Tray;
    if (lands) queen.square = square;
    onBoardExists_ = std::ranges::any_of(queens_, &oQueenObject::IsOnBoard);
}

// Drawing.

void oChessboardObject::DrawTray() {
    sprite_.Select(static_cast<int>(Look::Normal));
    for (int index = 0; index < queens_.size(); ++index) {
        oQueenObject& queen = queens_[index];
        if (queen.place != Place::Tray) continue;
        queen.at = TrayPlace(index);
        sprite_.PlayAt(queen.at);
    }
}

void oChessboardObject::DrawAttackedSquares() {
    sprite_.Select("red");
    ForEachSquare([this](Point2D square) {
        if (attacked_.Has(square)) sprite_.PlayAt(Corner(square));
    });
}

void oChessboardObject::DrawQueens() {
    for (oQueenObject& queen : queens_) {
        if (!queen.IsOnBoard()) continue;
        queen.at = Corner(queen.square);
        // Red comes first, then gold for every other queen during a check; outside a check gold
        // marks the fixed ones.
        queen.Draw(IsRed(queen) ? Look::Red : checking_ || !queen.movable ? Look::Gold : Look::Normal);
    }
    // The loop skips the held queen, which is drawn last to lie over the rest.
    if (oQueenObject* held = hand_.Held()) held->Draw(Look::Normal);
}
