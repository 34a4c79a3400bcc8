/*
 * Finds an installed font through fontconfig and renders single characters with FreeType into
 * square coverage cells. The constructor opens the face and sets its size once; Render then reuses
 * that face for each character.
 */
#include "tools/picture/typeface.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>

namespace {

// FreeType gives advances in 64ths of a pixel.
constexpr long kUnitsPerPixel = 64;

std::string FindFontFile(const std::string& fullName, const Location& where) {
    const Owned<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FULLNAME, reinterpret_cast<const FcChar8*>(fullName.c_str()));
    const Owned<FcObjectSet, FcObjectSetDestroy> wanted(FcObjectSetBuild(FC_FILE, nullptr));
    // Listing returns only fonts that match the name, whereas FcFontMatch would put the nearest
    // one in its place.
    const Owned<FcFontSet, FcFontSetDestroy> fonts(FcFontList(nullptr, pattern.get(), wanted.get()));
    FcChar8* file = nullptr;
    if (!fonts || fonts->nfont == 0 ||
        FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
        Fail(where, "the font " + Quoted(fullName) + " is not installed");
    }
    // The text belongs to `fonts`, so it is copied into the returned string before that is
    // released.
    return reinterpret_cast<const char*>(file);
}

std::string CharacterName(char32_t character) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(character));
    return name;
}

}  // namespace

Typeface::Typeface(const std::string& fullName, int emPixels, const Location& where) {
    const std::string file = FindFontFile(fullName, where);
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    const bool opened = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, file.c_str(), 0, &face) == 0;
    // Both handles get their owners before the check below can fail. The face has to be released
    // before its library, which holds because face_ is declared after library_.
    library_.reset(library);
    face_.reset(face);
    if (!opened || FT_Set_Pixel_Sizes(face, 0, emPixels) != 0) Fail(where, "cannot use " + file);
}

// Each call overwrites the face's one glyph slot although the method is const, so calls on the
// same Typeface must not overlap.
FontFile::Glyph Typeface::Render(char32_t character, const FontFile& font, int baseline,
                                 const Location& where) const {
    const FT_UInt index = FT_Get_Char_Index(face_.get(), character);
    // Index 0 is the font's sign for a missing character, which would otherwise be drawn as a box
    // or the like.
    if (index == 0 ||
        FT_Load_Glyph(face_.get(), index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        Fail(where, "the face has no glyph for " + CharacterName(character));
    }
    const FT_GlyphSlotRec& slot = *face_->glyph;
    const int pitch = font.Pitch();

    FontFile::Glyph glyph;
    // Rounded up, because the engine rounds each scaled advance down.
    glyph.advance = static_cast<uint16_t>((slot.advance.x + kUnitsPerPixel - 1) / kUnitsPerPixel);
    glyph.coverage.resize(pitch * pitch);
    for (int row = 0; row < static_cast<int>(slot.bitmap.rows); ++row) {
        for (int column = 0; column < static_cast<int>(slot.bitmap.width); ++column) {
            const int x = font.margin + slot.bitmap_left + column;
            // bitmap_top is the height of the top row above the baseline: with margin 2, baseline
            // 20 and bitmap_top 15, row 0 lands at y = 7.
            const int y = font.margin + baseline - slot.bitmap_top + row;
            // The cell's rim stays clear, or filtering would show it beside the neighbouring glyphs.
            if (x < 1 || y < 1 || x >= pitch - 1 || y >= pitch - 1) continue;
            // The bitmap's rows lie `pitch` bytes apart, which can be more than its width.
            glyph.coverage[y * pitch + x] = slot.bitmap.buffer[row * slot.bitmap.pitch + column];
        }
    }
    return glyph;
}
