/*
 * Turns one cell of a sheet into a sprite call for either screen, and tests the pen against it.
 * MainCell reads its tint, mirroring and clipping from tBlockManager and SubCell its priority from
 * objTileManager at the moment of the call, so they must be set beforehand. Scaled and rotated
 * cells are placed by their centre on the main screen, but by their top left corner on the sub
 * screen.
 */
#include "src/graphics/cell.h"

#include "platform/display/display.h"
#include "src/common.h"
#include "src/graphics/obj_tile_manager.h"
#include "src/graphics/texture_block_manager.h"
#include "src/input/pen.h"

namespace {

// The touch rectangle lies this far up and left of the cell, and the mask as far the other way.
constexpr Point2D kTouchShift = {2, 2};

// The scale changes only the size; the corner stays where it is.
RectF Area(Point2D topLeft, Rect source, float scale = 1) {
    return {static_cast<float>(topLeft.x), static_cast<float>(topLeft.y), source.w * scale, source.h * scale};
}

}  // namespace

void MainCell::DrawIndex(Point2D topLeft, int alpha) const {
    Queue(Area(topLeft, cell_.source), 0, tBlockManager.spriteTint, alpha);
}

void MainCell::DrawIndexScale(Point2D center, float scale, int alpha) const {
    DrawIndexScaleRotate(center, scale, 0, alpha);
}

void MainCell::DrawIndexRotate(Point2D center, Angle angle, int alpha) const {
    DrawIndexScaleRotate(center, 1, angle, alpha);
}

void MainCell::DrawIndexScaleRotate(Point2D center, float scale, Angle angle, int alpha) const {
    Queue(Around(center, scale), angle, tBlockManager.spriteTint, alpha);
}

void MainCell::DrawIndexScaleShadow(Point2D center, float scale, int alpha) const {
    Queue(Around(center, scale), 0, kBlack, alpha);
}

bool MainCell::Touching(Point2D topLeft) const {
    const Point2D corner = topLeft - kTouchShift;
    // The rectangle is a cheap first test, and the whole answer for a sheet without masks.
    if (!pen.InAreaNow({corner.x, corner.y, cell_.source.w, cell_.source.h})) return false;
    if (!sheet_.hasMasks) return true;

    // For a cell at (100, 50) and the pen at (110, 60), this is (8, 8).
    const Point2D inMask = pen.GetLocation() - topLeft - kTouchShift;
    const int block =
        inMask.x / SpriteSheet::kMaskBlock + inMask.y / SpriteSheet::kMaskBlock * cell_.MaskColumns();
    // The mask is stored row by row. A block outside it counts as not touched and is not read.
    return IsIndex(block, cell_.mask) && cell_.mask[block] != 0;
}

RectF MainCell::Around(Point2D center, float scale) const {
    const RectF area = Area(center, cell_.source, scale);
    // A 40 by 20 cell at scale 2 around (100, 100) becomes 80 by 40 with its corner at (60, 80).
    return {area.x - area.w / 2, area.y - area.h / 2, area.w, area.h};
}

void MainCell::Queue(RectF area, Angle angle, Rgb555 tint, int alpha) const {
    // Starts at the right edge with a negative width, so the same span is covered: x 10 and width
    // 32 become x 42 and width -32.
    if (tBlockManager.spriteMirror) area = {area.x + area.w, area.y, -area.w, area.h};
    G2_DrawSprite(sheet_.texture.Id(), area, cell_.source, angle, tint, alpha,
                  tBlockManager.spriteWindowClip);
}

void SubCell::DrawIndex(Point2D topLeft, int alpha) const { Queue(topLeft, 1, 0, alpha); }
void SubCell::DrawIndexRotate(Point2D topLeft, Angle angle) const { Queue(topLeft, 1, angle, kOpaque); }
void SubCell::DrawIndexScale(Point2D topLeft, float scale) const { Queue(topLeft, scale, 0, kOpaque); }

void SubCell::DrawIndexColor(Point2D topLeft, int alpha, Rgb555 color) const {
    G2S_DrawSpriteColor(sheet_.texture.Id(), Area(topLeft, cell_.source), cell_.source, 0, alpha,
                        objTileManager.objPriority, color);
}

Point2D SubCell::TopLeftAround(Point2D center) const {
    return center - Point2D{cell_.source.w / 2, cell_.source.h / 2};
}

void SubCell::Queue(Point2D topLeft, float scale, Angle angle, int alpha) const {
    G2S_DrawSprite(sheet_.texture.Id(), Area(topLeft, cell_.source, scale), cell_.source, angle, alpha,
                   objTileManager.objPriority);
}
