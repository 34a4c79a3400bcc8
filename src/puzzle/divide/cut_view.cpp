/*
 * Converts between board cells and screen pixels, and paints a CutBoard's lines, points and traced
 * cells. The drawing methods take cells and get their pixels through ToPixel, while ToCell goes
 * the other way for the pen. Both use origin and blockSize, so a change to either moves the
 * picture and the touch positions together. The board is read here and never changed.
 */
#include "src/puzzle/divide/cut_view.h"

#include "src/core.h"

namespace {

constexpr int kHalfPixelsPerBlock = 5;

constexpr Point2D kLineShift = {2, 2};
constexpr Point2D kPointShift = {-2, -2};
constexpr Point2D kHereShift = {-17, -17};
constexpr Point2D kForkShift = {-15, -15};
constexpr int kSolidWidth = 2;
constexpr int kEndsInAFork = 3;
constexpr Rgb555 kActivePointColor = rgb16(0, 255, 0);

}  // namespace

CutView::CutView()
    : pointSprite_("line_point.spr"), hereSprite_("line_here.spr"), cutSprite_("cut_out.spr") {}

Point2D CutView::ToCell(Point2D pixel) const {
    // Divides in whole numbers, towards zero: at block size 2 an offset of 12 pixels gives 24 / 5
    // / 2 = 2, and one of -4 still gives cell 0.
    const auto scale = [this](int length) { return length * 2 / kHalfPixelsPerBlock / blockSize; };
    return {scale(pixel.x - origin.x), scale(pixel.y - origin.y)};
}

Point2D CutView::ToPixel(Point2D cell) const {
    // Halving comes last so that odd block sizes keep their half pixels: at size 1, three cells
    // are 15 / 2 = 7 pixels, not 6.
    const auto scale = [this](int cells) { return cells * blockSize * kHalfPixelsPerBlock / 2; };
    return origin + Point2D{scale(cell.x), scale(cell.y)};
}

void CutView::DrawCell(Point2D cell, Rgb555 color) const {
    const Point2D at = ToPixel(cell);
    const float side = static_cast<float>(blockSize * kHalfPixelsPerBlock) / 2;
    draw.DrawBoxFloat({static_cast<float>(at.x), static_cast<float>(at.y), side, side}, color);
}

void CutView::DrawLine(CutLine line, Rgb555 color, Point2D dottedShift) const {
    const Point2D from = ToPixel(line.from);
    const Point2D to = ToPixel(line.to);
    if (solidLines) {
        draw.DrawLine(from + kLineShift, to + kLineShift, color, kSolidWidth);
    } else {
        draw.DotLine(from + dottedShift, to + dottedShift, color);
    }
}

void CutView::DrawFontLineAll(const CutBoard& board) const {
    for (const auto& record : board.Lines()) {
        if (!record) continue;
        // The colour goes by way of the shared font, whose colorIndex keeps the last line's value
        // afterwards.
        font.colorIndex = record->color;
        DrawLine(record->line, font.GetFontColorPalette(), kLineShift);
    }
}

void CutView::DrawLineEnds(const CutBoard& board) {
    for (const auto& record : board.Lines()) {
        if (!record) continue;
        pointSprite_.PlayAt(ToPixel(record->line.from) + kPointShift);
        pointSprite_.PlayAt(ToPixel(record->line.to) + kPointShift);
    }
}

void CutView::DrawForks(const CutBoard& board) {
    for (const Point2D point : board.Points()) {
        int ends = 0;
        for (const auto& record : board.Lines()) {
            // Adds 0 or 1, so a line counts once for this point whichever end lies on it, and an
            // empty record adds nothing.
            ends += record && (record->line.from == point || record->line.to == point);
        }
        if (ends >= kEndsInAFork) cutSprite_.PlayAt(ToPixel(point) + kForkShift);
    }
}

void CutView::DrawStroke(CutLine stroke) const { DrawLine(stroke, penColor, {}); }

void CutView::DrawStrokeEnd(Point2D cell) { hereSprite_.PlayAt(ToPixel(cell) + kHereShift); }

void CutView::DrawTraced(const CutBoard& board, std::optional<Point2D> activePoint) const {
    using enum CutBoard::CellType;
    for (int y = 0; y < board.Rows(); ++y) {
        for (int x = 0; x < board.Columns(); ++x) {
            const CutBoard::Cell& cell = board.At({x, y});
            if (cell.coverage > 0 && (cell.type == Track || cell.type == TouchPoint)) {
                DrawCell({x, y}, lineColor);
            }
        }
    }
    // Painted last, so that it covers the traced colour of the same cell.
    if (activePoint) DrawCell(*activePoint, kActivePointColor);
}

void CutView::DrawTracing(CutLine stroke) const {
    stroke.ForEachCell([this](Point2D cell) { DrawCell(cell, penColor); });
}
