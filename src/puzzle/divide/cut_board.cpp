/*
 * Keeps how many lines cover each cell, and judges the puzzle from those counts alone. Line mode
 * also stores each line as a record, so that it can be erased or cut back, while trace mode
 * changes only the counts. Both go through Cover, which must undo on removal exactly what it
 * added. Init has to follow the setting up, because it collects the touch points from the cell
 * types.
 */
#include "src/puzzle/divide/cut_board.h"

#include <algorithm>

CutBoard::CutBoard(int columns, int rows) : columns_(columns), rows_(rows), cells_(columns * rows) {}

Point2D CutBoard::Clamped(Point2D cell) const {
    return {Clamp(cell.x, 0, columns_ - 1), Clamp(cell.y, 0, rows_ - 1)};
}

void CutBoard::SetGridTypeRange(Point2D from, Point2D to, CellType type) {
    const Point2D low = {std::min(from.x, to.x), std::min(from.y, to.y)};
    // A range wholly off the board must be dropped before clamping, which would pull it onto the
    // edge: on 10 columns, 12 to 15 would become column 9.
    if (std::max(from.x, to.x) < 0 || std::max(from.y, to.y) < 0) return;
    if (low.x >= columns_ || low.y >= rows_) return;

    const Point2D first = Clamped(low);
    const Point2D last = Clamped(to);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) Change({x, y}).type = type;
    }
}

void CutBoard::AddTouchPoint(Point2D cell) {
    if (Contains(cell)) Change(cell).type = CellType::TouchPoint;
}

void CutBoard::Init() {
    for (int y = 0; y < rows_; ++y) {
        for (int x = 0; x < columns_; ++x) {
            // When points_ is full the cell turns plain, so the cell types and the list of points
            // agree.
            if (IsTouchPoint({x, y}) && !points_.Add({x, y})) Change({x, y}).type = CellType::Plain;
        }
    }
}

void CutBoard::Reset() {
    for (Cell& cell : cells_) cell = {.type = cell.type};
    lines_ = {};
}

bool CutBoard::Allows(CutLine line) const {
    return line.from != line.to && Contains(line) && line.Walk([&](Point2D cell) {
        // In a vertical line each cell shares its x with the ends, so none counts as between. With
        // solidPoints, (0, 4) to (8, 4) is blocked by a touch point at (4, 4), but (2, 0) to (2,
        // 8) is not by one at (2, 4).
        const bool between = cell.x != line.from.x && cell.x != line.to.x;
        return At(cell).type != CellType::Wall && !(solidPoints && between && IsTouchPoint(cell));
    });
}

CutBoard::Outcome CutBoard::AddLine(CutLine line, int color) {
    Outcome outcome;
    if (const auto same = FindRecord(line)) {
        Remove(*same, outcome);
    } else {
        Add({line, color}, outcome);
    }
    return outcome;
}

CutBoard::Outcome CutBoard::EraseNear(Point2D cell, int reach) {
    for (int y = cell.y - reach; y <= cell.y + reach; ++y) {
        for (int x = cell.x - reach; x <= cell.x + reach; ++x) {
            if (!Contains(Point2D{x, y})) continue;
            const Cell& found = At({x, y});
            // After one of two crossing lines is removed, their shared cell has coverage 1 but
            // names no record, so it cannot tell which line to erase.
            if (found.coverage != 1 || !found.lineAt) continue;

            Outcome outcome;
            Remove(*found.lineAt, outcome);
            return outcome;
        }
    }
    return {};
}

void CutBoard::Trace(CutLine line) {
    if (Allows(line) && IsTouchPoint(line.to)) Cover(line, Covered(line) ? -1 : 1, std::nullopt);
}

bool CutBoard::Covered(CutLine line) const {
    return line.Walk([this](Point2D cell) { return At(cell).coverage > 0; });
}

std::optional<int> CutBoard::FindRecord(CutLine line) const {
    for (int record = 0; record < kRecords; ++record) {
        if (lines_[record] && lines_[record]->line.SameAs(line)) return record;
    }
    return std::nullopt;
}

std::optional<int> CutBoard::FreeRecord() const {
    const auto isFree = [](const std::optional<Record>& record) { return !record; };
    const auto used = kRecords - std::ranges::count_if(lines_, isFree);
    // Without a budget the limit is the 32 records, as kNoBudget is larger.
    if (used >= std::min(lineBudget, kRecords)) return std::nullopt;
    return std::ranges::find_if(lines_, isFree) - lines_.begin();
}

void CutBoard::Add(Record record, Outcome& outcome) {
    if (!Allows(record.line) || !IsTouchPoint(record.line.to)) return;
    const std::optional<int> slot = FreeRecord();
    if (!slot) {
        outcome.overBudget = true;
        return;
    }
    // The line holds its slot while it cuts others back, which also bounds the recursion.
    lines_[*slot] = record;
    // This must come before Cover, or the new line would find itself as an overlap.
    ResolveOverlaps(record.line, outcome);
    Cover(record.line, 1, *slot);
    ++outcome.changedRecords;
}

void CutBoard::Remove(int record, Outcome& outcome) {
    Cover(lines_[record]->line, -1, std::nullopt);
    lines_[record].reset();
    ++outcome.changedRecords;
}

void CutBoard::ResolveOverlaps(CutLine line, Outcome& outcome) {
    std::optional<Point2D> previous;
    line.Walk([&](Point2D cell) {
        if (!IsTouchPoint(cell)) return true;
        const std::optional<Point2D> start = std::exchange(previous, cell);
        if (!start || !Covered({*start, cell})) return true;

        // The middle is asked because touch points are often shared by several lines.
        const std::optional<int> record = At({(start->x + cell.x) / 2, (start->y + cell.y) / 2}).lineAt;
        if (!record) return false;
        // The cell may name a line that only crosses here.
        const CutLine old = lines_[*record]->line;
        if (!old.Passes(*start) || !old.Passes(cell)) return false;
        CutBack(*record, line, outcome);
        return true;
    });
}

void CutBoard::CutBack(int record, CutLine line, Outcome& outcome) {
    // A copy, because Remove empties the slot and the parts added below may take it.
    const Record old = *lines_[record];
    Remove(record, outcome);
    for (const Point2D end : {old.line.from, old.line.to}) {
        if (line.Passes(end)) continue;
        // Each end that sticks out is joined to the nearer end of the new line: when (0, 0) to (4,
        // 0) overlaps an old (0, 0) to (8, 0), the part from (8, 0) to (4, 0) remains. If both
        // ends stick out, one record becomes two, which can exceed the budget.
        const CutLine rest = {end, Distance(end, line.from) < Distance(end, line.to) ? line.from : line.to};
        if (!FindRecord(rest)) Add({rest, old.color}, outcome);
    }
}

void CutBoard::Cover(CutLine line, int step, std::optional<int8_t> record) {
    line.ForEachCell([&](Point2D at) {
        // A touch point on the way counts twice, as if two lines met there.
        const bool twice = IsTouchPoint(at) && at != line.from && at != line.to;
        Cell& cell = Change(at);
        cell.coverage = static_cast<int8_t>(Clamp(cell.coverage + (twice ? 2 : 1) * step, 0, INT8_MAX));
        cell.lineAt = record;
    });
}

bool CutBoard::Blank() const {
    return std::ranges::all_of(cells_, [](const Cell& cell) { return cell.coverage == 0; });
}

bool CutBoard::Check() const {
    std::vector<bool> visited(cells_.size());
    // Marks covered cells as it goes; Walk stops at the first gap, so only a fully covered line
    // counts.
    const auto visit = [&](Point2D cell) -> bool { return visited[Index(cell)] = At(cell).coverage > 0; };

    int covered = 0;
    for (const CutLine& line : checkLines_) covered += Contains(line) && line.Walk(visit);
    // With five solution lines and a budget of 2, two covered lines are enough.
    if (covered < std::min(checkLines_.size(), lineBudget)) return false;

    for (size_t cell = 0; cell < cells_.size(); ++cell) {
        if (cells_[cell].coverage > 0 && !visited[cell]) return false;
    }
    return true;
}
