#pragma once

#include <array>
#include <optional>

#include "platform/geometry.h"

// The rules of "Connect", in cells: walls, four pairs of letters, and the paths that the player draws between
// them. A path touches neither itself nor anything of another letter.
class ConnectBoard {
public:
    static constexpr int kSide = 19;
    static constexpr int kLetters = 4;  // numbered from 1

    enum class Code { Free, Wall, Letter, LooseEnd };

    struct Cell {
        Code code = Code::Free;
        int owner = 0;      // the letter whose cell or path this is
        Point2D direction;  // the step by which the path runs on; the head points the way it last moved
        bool startMark = false;
    };

    static constexpr Point2D kUp = {0, -1};
    static constexpr Point2D kDown = {0, 1};
    static constexpr Point2D kLeft = {-1, 0};
    static constexpr Point2D kRight = {1, 0};

    // Row by row.
    template <typename Visit>
    static void ForEachCell(Visit&& visit) {
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) visit(Point2D{x, y});
        }
    }

    // Both ignore what does not fit on the board. Letter 0 is a wall.
    void AddBlock(Rect cells);
    void AddLetter(Point2D cell, int letter);

    // Removes the paths.
    void Reset();

    // Three ways to take up a path: anew from a letter, from its loose end, and by cutting it short at any
    // of its cells. A joined path cannot be cut.
    void StartAt(Point2D letterCell);
    void ContinueAt(Point2D looseEnd);
    void EraseSegment(Point2D cell);

    // Moves the head by at most one cell. True when that joins the letter, which ends the drawing.
    bool DrawToward(Point2D cell);
    // Leaves the head as a loose end.
    void Lift();

    // Off the board there are only walls.
    const Cell& At(Point2D cell) const;
    bool Drawing() const { return drawing_; }
    Point2D Head() const { return head_; }
    bool Joined(int letter) const { return joined_[letter]; }
    bool Check() const;

private:
    Cell& Change(Point2D cell) { return cells_[cell.x][cell.y]; }
    bool IsTarget(Point2D cell) const;
    int OwnedNeighbors(Point2D cell) const;

    void EraseLetter();
    void ClearPathAfterHead();
    void ForgetStrayEnds();

    void DoGridUpdate(Point2D toward);
    bool Move(Point2D step);
    bool CanMove(Point2D cell) const;
    bool CheckLetter() const;
    std::optional<Point2D> FindStart() const;

    std::array<std::array<Cell, kSide>, kSide> cells_{};
    std::array<bool, kLetters + 1> joined_{};
    bool drawing_ = false;
    Point2D head_;
    int letter_ = 0;  // whose path is, or was last, being drawn
};
