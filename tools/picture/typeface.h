#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include "tools/formats/font_file.h"
#include "tools/owned.h"
#include "tools/source/line.h"

// An installed font at one size.
class Typeface {
public:
    // `fullName` is one such as "DejaVu Sans Bold". Fails when it is not installed.
    Typeface(const std::string& fullName, int emPixels, const Location& where);

    // A character's glyph for a cell of `font`, with its baseline that far below the top of the em box.
    // Fails when the face lacks it.
    FontFile::Glyph Render(char32_t character, const FontFile& font, int baseline,
                           const Location& where) const;

private:
    Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
    Owned<FT_FaceRec, FT_Done_Face> face_;
};
