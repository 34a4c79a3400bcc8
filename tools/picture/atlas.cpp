/*
 * Packs the pictures of a sheet's cells into one texture and writes the tables that say where each
 * cell lies. Cells with equal pictures point to the same tile. Pack sets the positions in the
 * tiles themselves, so it must run before RenderSheet fills in the tables.
 */
#include "tools/picture/atlas.h"

#include <algorithm>
#include <map>

#include "tools/formats/limits.h"
#include "tools/picture/image.h"

namespace {

constexpr int kGutter = 2;  // Keeps filtering from reaching into a neighbour.
constexpr int kSmallestSide = 8;
constexpr uint8_t kTouchableAlpha = 64;

struct Tile {
    Image image;
    int x = 0;
    int y = 0;
};

// Sets the tiles in rows of the given width, in their order, and answers the height that they take.
int SetInRows(const std::vector<Tile*>& tiles, int width) {
    int x = 0, y = 0, bottom = 1;
    for (Tile* tile : tiles) {
        // The new row starts below the lowest tile so far: at width 32, a 20x10 tile and then a
        // 20x8 one give x = 22, which leaves too little room, so the second goes to y = 12. A tile
        // wider than the row sticks out, and Pack rejects that width.
        if (x + tile->image.Width() > width) {
            x = 0;
            y = bottom + kGutter;
        }
        tile->x = x;
        tile->y = y;
        x += tile->image.Width() + kGutter;
        bottom = std::max(bottom, y + tile->image.Height());
    }
    return bottom;
}

// The engine pads a texture to powers of two: this takes the narrowest in which the tiles are no higher than
// wide.
Image Pack(std::vector<Tile*> tiles, const Location& where) {
    // Tallest first, so that little height is wasted within a row. Stable, so tiles of equal
    // height keep their order.
    std::ranges::stable_sort(tiles, std::greater(), [](const Tile* tile) { return tile->image.Height(); });
    int widest = 0;
    for (const Tile* tile : tiles) widest = std::max(widest, tile->image.Width());

    for (int width = kSmallestSide; width <= Image::kMaxSide; width *= 2) {
        const int height = SetInRows(tiles, width);
        // A failed try leaves positions behind, which the next try overwrites.
        if (widest > width || height > width) continue;
        // The texture is cut to what the tiles cover. Starting from 1 keeps it from being empty
        // when there are no tiles.
        int right = 1;
        for (const Tile* tile : tiles) right = std::max(right, tile->x + tile->image.Width());
        Image texture(right, height);
        for (const Tile* tile : tiles) texture.Paste(tile->image, tile->x, tile->y);
        return texture;
    }
    Fail(where, "the cells do not fit into a texture of side " + std::to_string(Image::kMaxSide));
}

Bytes TouchMask(const Image& image) {
    constexpr int kBlock = SheetFile::kMaskBlock;
    const int columns = (image.Width() + kBlock - 1) / kBlock;
    Bytes mask(columns * ((image.Height() + kBlock - 1) / kBlock));
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            // One pixel that is opaque enough marks its whole block; blocks cut off by the right
            // or bottom edge count as well.
            if (image.Alpha(x, y) >= kTouchableAlpha) mask[y / kBlock * columns + x / kBlock] = 1;
        }
    }
    return mask;
}

}  // namespace

std::vector<Bytes> RenderSheet(const Sheet& sheet, const Location& where) {
    // A map never moves its elements, so the pointers to tiles stay valid while others are added.
    std::map<std::string, Tile> tilesByPicture;
    std::vector<Tile*> tiles;
    std::vector<const Tile*> tileOfCell;
    for (const Sheet::Cell& cell : sheet.Cells()) {
        // The clipped SVG includes the size, so the same elements at two sizes get two tiles.
        const std::string key = cell.picture.Clipped().svg;
        if (!tilesByPicture.contains(key)) {
            tiles.push_back(
                &tilesByPicture.emplace(key, Tile{Image::Render(cell.picture, cell.where)}).first->second);
        }
        tileOfCell.push_back(&tilesByPicture.at(key));
    }
    const Image texture = Pack(tiles, where);

    SheetFile file = sheet.Tables();
    for (const Tile* tile : tileOfCell) {
        // Nothing is lost in the casts, since positions and sides are at most kMaxSide.
        file.cells.push_back({static_cast<uint16_t>(tile->x), static_cast<uint16_t>(tile->y),
                              static_cast<uint16_t>(tile->image.Width()),
                              static_cast<uint16_t>(tile->image.Height())});
        if (sheet.WantsMasks()) file.masks.push_back(TouchMask(tile->image));
    }
    const Bytes tables = EncodeSheet(file);
    if (tables.size() > kMaxLoadedFileSize) Fail(where, "the sheet's tables are too long for the engine");
    return {tables, texture.EncodePng()};
}
