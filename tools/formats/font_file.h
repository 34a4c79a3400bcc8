#pragma once

#include "tools/bytes.h"

// The contents of font.dat. Sizes are in texels.
struct FontFile {
    struct Glyph {
        uint16_t code = 0;
        uint16_t advance = 0;
        Bytes coverage;  // Pitch() × Pitch() bytes, row by row; none for a glyph without a picture.
    };

    uint16_t cellSize = 0;
    uint16_t margin = 0;
    std::vector<Glyph> glyphs;  // In any order.

    int Pitch() const { return cellSize + 2 * margin; }
};

// Sorts the glyphs and lays them out in an atlas that is about square.
Bytes EncodeFont(FontFile font);
