/*
 * Writes the glyph count, the sizes, a code and an advance for each glyph, then the atlas with one
 * byte to a texel. No glyph's position is stored: it follows from the glyph's rank by code, so the
 * sort has to come first.
 */
#include "tools/formats/font_file.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

Bytes EncodeFont(FontFile font) {
    std::ranges::sort(font.glyphs, {}, &FontFile::Glyph::code);
    const size_t count = font.glyphs.size();
    const size_t pitch = font.Pitch();
    // Finds the smallest square that holds the count: 10 glyphs give 4 columns, and the division
    // below rounds up to 3 rows.
    size_t columns = 1;
    while (columns * columns < count) ++columns;
    const size_t width = columns * pitch;
    const size_t height = (count + columns - 1) / columns * pitch;
    if (width > std::numeric_limits<uint16_t>::max()) {
        throw std::runtime_error("the font's atlas is too large");
    }

    Bytes atlas(width * height);
    for (size_t i = 0; i < count; ++i) {
        const Bytes& coverage = font.glyphs[i].coverage;
        // With 4 columns, glyph 6 starts one pitch down and two pitches across.
        const size_t corner = i / columns * pitch * width + i % columns * pitch;
        for (size_t texel = 0; texel < coverage.size(); ++texel) {
            atlas.at(corner + texel / pitch * width + texel % pitch) = coverage[texel];
        }
    }

    ByteWriter file;
    file.U32(static_cast<uint32_t>(count));
    file.U16(font.cellSize);
    file.U16(font.margin);
    file.U16(static_cast<uint16_t>(width));
    file.U16(static_cast<uint16_t>(height));
    for (const auto& glyph : font.glyphs) {
        file.U16(glyph.code);
        file.U16(glyph.advance);
    }
    file.Append(atlas);
    return file.Take();
}
