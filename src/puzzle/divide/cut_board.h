#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "src/fixed_vector.h"
#include "src/puzzle/divide/cut_line.h"

// The rules of "Cut Puzzle", in cells: the touch points, the lines drawn between them, and the judging.
class CutBoard {
public:
    static constexpr int kNoBudget = 128;
    static constexpr int kRecords = 32;

    // As scripts number them. Tracing shows only on a track; no line crosses a wall.
    enum class CellType : uint8_t { Plain, Track, Wall, TouchPoint };

    struct Cell {
        CellType type = CellType::Plain;
        int8_t coverage = 0;           // how many lines cover it
        std::optional<int8_t> lineAt;  // the record that covered it last
    };

    struct Record {
        CutLine line;
        int color = 0;
    };
    using Records = std::array<std::optional<Record>, kRecords>;

    // What came of a line. One line can cut others back, and so change several records.
    struct Outcome {
        int changedRecords = 0;
        bool overBudget = false;
    };

    // Both are at least 1.
    CutBoard(int columns, int rows);

    // Setting up. What lies off the board is ignored.

    void SetGridTypeRange(Point2D from, Point2D to, CellType type);
    void AddTouchPoint(Point2D cell);
    void AddCheckLine(CutLine line) { checkLines_.Add(line); }
    // Ends the setting up by collecting the touch points.
    void Init();

    // Playing.

    // Removes all that was drawn.
    void Reset();
    // True when the line has a length, and nothing is in its way.
    bool Allows(CutLine line) const;
    // Line mode: records a line, or removes it when it is there already. Lines that it overlaps are cut back
    // to the parts that stick out.
    Outcome AddLine(CutLine line, int color);
    // Line mode: removes the line of the first cell within reach that only one line covers.
    Outcome EraseNear(Point2D cell, int reach);
    // Trace mode: covers a line, or uncovers it when all of it was covered.
    void Trace(CutLine line);

    bool Blank() const;
    // True when all solution lines, or as many as the budget allows, are covered, and nothing else is.
    bool Check() const;

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    Point2D Clamped(Point2D cell) const;
    const Cell& At(Point2D cell) const { return cells_[Index(cell)]; }
    std::span<const Point2D> Points() const { return {points_.begin(), points_.end()}; }
    const Records& Lines() const { return lines_; }

    int lineBudget = kNoBudget;
    bool solidPoints = false;  // only a vertical line may pass through a touch point

private:
    int Index(Point2D cell) const { return cell.y * columns_ + cell.x; }
    Cell& Change(Point2D cell) { return cells_[Index(cell)]; }
    bool Contains(Point2D cell) const { return Clamped(cell) == cell; }
    bool Contains(CutLine line) const { return Contains(line.from) && Contains(line.to); }
    bool IsTouchPoint(Point2D cell) const { return At(cell).type == CellType::TouchPoint; }
    bool Covered(CutLine line) const;

    std::optional<int> FindRecord(CutLine line) const;
    std::optional<int> FreeRecord() const;
    void Add(Record record, Outcome& outcome);
    void Remove(int record, Outcome& outcome);
    void ResolveOverlaps(CutLine line, Outcome& outcome);
    void CutBack(int record, CutLine line, Outcome& outcome);
    void Cover(CutLine line, int step, std::optional<int8_t> record);

    int columns_ = 0;
    int rows_ = 0;
    std::vector<Cell> cells_;
    FixedVector<Point2D, 256> points_;
    FixedVector<CutLine, 32> checkLines_;
    Records lines_;
};
