/*
 * Keeps the cells of the path puzzle and decides where a path may go. StartAt, ContinueAt or
 * EraseSegment sets head_ and letter_, then DrawToward moves the head a cell at a time until the
 * letter is joined or Lift ends the stroke. Each path cell stores the step to the next, so a path
 * is read by walking from its start mark. Most private methods work on letter_, which must be set
 * before they are called.
 */
#include "src/puzzle/connect/connect_board.h"

#include <algorithm>

#include "src/common.h"

namespace {

constexpr Point2D kSteps[] = {ConnectBoard::kUp, ConnectBoard::kDown, ConnectBoard::kLeft,
                              ConnectBoard::kRight};
constexpr Point2D kNoStep = {};
constexpr int kLongestPath = 110;

constexpr bool OnBoard(Point2D cell) {
    return InArea(cell, {0, 0, ConnectBoard::kSide - 1, ConnectBoard::kSide - 1});
}

}  // namespace

void ConnectBoard::AddBlock(Rect cells) {
    // The size is compared with the room left, as x + w could overflow. From x 15 there is room
    // for a width of 4.
    if (!OnBoard(cells.Origin()) || cells.w > kSide - cells.x || cells.h > kSide - cells.y) return;
    for (int x = 0; x < cells.w; ++x) {
        for (int y = 0; y < cells.h; ++y) Change(cells.Origin() + Point2D{x, y}).code = Code::Wall;
    }
}

void ConnectBoard::AddLetter(Point2D cell, int letter) {
    if (!OnBoard(cell) || !InRange(letter, 0, kLetters)) return;
    Change(cell).code = letter == 0 ? Code::Wall : Code::Letter;
    Change(cell).owner = letter;
}

void ConnectBoard::Reset() {
    ForEachCell([this](Point2D at) {
        Cell& cell = Change(at);
        const bool fixed = cell.code == Code::Wall || cell.code == Code::Letter;
        // Walls and letters keep code and owner but lose direction and start mark, which belong to
        // a path.
        cell = fixed ? Cell{.code = cell.code, .owner = cell.owner} : Cell{};
    });
    joined_ = {};
    drawing_ = false;
    letter_ = 0;
}

const ConnectBoard::Cell& ConnectBoard::At(Point2D cell) const {
    // Lets callers look at the neighbours of an edge cell without a test of their own. Its owner
    // is 0, so it belongs to no letter.
    static constexpr Cell kOutside = {.code = Code::Wall};
    return OnBoard(cell) ? cells_[cell.x][cell.y] : kOutside;
}

// joined_ also has a slot for number 0, so the count is compared with kLetters and not with the
// array's size.
bool ConnectBoard::Check() const { return std::ranges::count(joined_, true) == kLetters; }

// The target is the letter's other cell, the one where the path did not start.
bool ConnectBoard::IsTarget(Point2D at) const {
    const Cell& cell = At(at);
    return cell.code == Code::Letter && cell.owner == letter_ && !cell.startMark;
}

int ConnectBoard::OwnedNeighbors(Point2D cell) const {
    int count = 0;
    for (const Point2D step : kSteps) count += At(cell + step).owner != 0;
    return count;
}

void ConnectBoard::StartAt(Point2D letterCell) {
    head_ = letterCell;
    letter_ = At(head_).owner;
    // Must come before the start mark is set, since it clears the marks on both of the letter's
    // cells.
    EraseLetter();
    Change(head_).startMark = true;
    drawing_ = true;
}

void ConnectBoard::ContinueAt(Point2D looseEnd) {
    head_ = looseEnd;
    letter_ = At(head_).owner;
    Change(head_).code = Code::Free;
    drawing_ = true;
}

void ConnectBoard::EraseSegment(Point2D cell) {
    if (const int owner = At(cell).owner) {
        // A joined path is left untouched, and no drawing begins.
        if (joined_[owner]) return;
        head_ = cell;
        letter_ = owner;
        ClearPathAfterHead();
        drawing_ = true;
    }
    ForgetStrayEnds();
}

void ConnectBoard::EraseLetter() {
    joined_[letter_] = false;
    ForEachCell([this](Point2D at) {
        Cell& cell = Change(at);
        if (cell.owner != letter_) return;
        cell.startMark = false;
        if (cell.code != Code::Letter) cell = {};
    });
}

void ConnectBoard::ClearPathAfterHead() {
    // The end of a retracted path points backward, so the walk may return to the head or the letter.
    Point2D at = head_ + At(head_).direction;
    while (at != head_ && At(at).owner == letter_ && At(at).code != Code::Letter) {
        // The exchange blanks the cell but hands back its old direction, which leads to the next
        // one.
        at = at + std::exchange(Change(at), {}).direction;
    }
}

void ConnectBoard::ForgetStrayEnds() {
    ForEachCell([this](Point2D at) {
        Cell& cell = Change(at);
        if (cell.code != Code::LooseEnd) return;
        // A loose end that the path has drawn back from has no owner left, so it becomes an empty
        // cell.
        if (cell.owner == 0) cell = {};
        if (cell.owner == letter_ && at.x != head_.x && at.y != head_.y) cell.code = Code::Free;
    });
}

bool ConnectBoard::DrawToward(Point2D cell) {
    DoGridUpdate(cell);
    joined_[letter_] = CheckLetter();
    if (!joined_[letter_]) return false;

    // A joined path has no end to go on from.
    if (At(head_).code == Code::LooseEnd) Change(head_).code = Code::Free;
    drawing_ = false;
    return true;
}

void ConnectBoard::Lift() {
    drawing_ = false;
    // A head that lies beside its target as well looks like a bend, and so is no end to go on from.
    if (At(head_).code == Code::Free && OwnedNeighbors(head_) < 2) Change(head_).code = Code::LooseEnd;
}

void ConnectBoard::DoGridUpdate(Point2D toward) {
    const Point2D way = toward - head_;
    Point2D first = {0, Clamp(way.y, -1, 1)};
    Point2D second = {Clamp(way.x, -1, 1), 0};
    // The longer way is tried first, and the vertical one on a tie. For a pen 3 cells right and 1
    // down, the head tries right, and down only if that is blocked.
    if (std::abs(way.x) > std::abs(way.y)) std::swap(first, second);
    if (!Move(first)) Move(second);
    ForgetStrayEnds();
}

bool ConnectBoard::Move(Point2D step) {
    const Point2D next = head_ + step;
    if (step == kNoStep || !CanMove(next)) return false;

    Cell& left = Change(head_);
    // Stepping onto the letter's own path means going back along it. This is worked out before the
    // owner of the next cell is overwritten below.
    const bool turnsBack = At(next).owner == letter_ && !IsTarget(next);
    left.direction = turnsBack ? kNoStep : step;
    // The cell left behind is given up, but a letter cell keeps its owner for good.
    if (turnsBack && left.code != Code::Letter) left.owner = 0;

    head_ = next;
    Change(head_).direction = step;
    Change(head_).owner = letter_;
    return true;
}

bool ConnectBoard::CanMove(Point2D cell) const {
    const auto foreign = [this](Point2D at) { return At(at).owner != 0 && At(at).owner != letter_; };
    if (At(cell).code == Code::Wall || foreign(cell)) return false;

    bool besideTarget = false;
    for (const Point2D step : kSteps) {
        // A cell beside another letter's cell or path is refused, so an empty cell or a wall stays
        // between them.
        if (foreign(cell + step)) return false;
        besideTarget |= IsTarget(cell + step);
    }
    // A new cell normally has one owned neighbour, the head. A second would mean that the path
    // touches itself, unless the head is going back or has reached the cell beside its target.
    return OwnedNeighbors(cell) < 2 || At(cell).owner == letter_ || besideTarget;
}

bool ConnectBoard::CheckLetter() const {
    const std::optional<Point2D> start = FindStart();
    if (!start) return false;

    Point2D at = *start;
    // After going back, the head points at the cell before it, and the walk can run to and fro
    // between the two; the step limit ends that.
    for (int step = 0; step < kLongestPath && At(at).direction != kNoStep; ++step) {
        at = at + At(at).direction;
        // The head need not enter the target, only point at it from the next cell: from 2, 5
        // toward a target at 5, 5, the letter is joined once the head is at 4, 5.
        if (IsTarget(at)) return true;
        if (At(at).owner != letter_) break;
    }
    return false;
}

std::optional<Point2D> ConnectBoard::FindStart() const {
    std::optional<Point2D> start;
    // The visit cannot stop early, but StartAt leaves one mark for each letter at most, so there
    // is one match.
    ForEachCell([&](Point2D at) {
        if (At(at).startMark && At(at).owner == letter_) start = at;
    });
    return start;
}
