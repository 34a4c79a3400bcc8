/*
 * Measures and draws text with a single bitmap font read from a file at its first use. Measuring
 * needs only the glyph table, so the atlas is read and uploaded when something is first drawn.
 * Both go through Pass, which makes measured widths agree with drawn ones. A failed load resets
 * the whole Font to empty, and the generation tells callers when the widths they hold have gone
 * stale.
 */
#include "platform/display/font.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/byte_reader.h"
#include "platform/display/gl_renderer.h"
#include "platform/display/gl_texture.h"
#include "platform/files/file_system.h"
#include "platform/never_destroyed.h"
#include "platform/saturate.h"

namespace {

// The file: a header, the glyphs sorted by code, and the atlas with one coverage byte to a texel.
constexpr std::string_view kFontPath = "/font/font.dat";
// A 32-bit count and four 16-bit sizes, as ReadTable takes them.
constexpr size_t kHeaderBytes = 12;
constexpr size_t kGlyphBytes = 4;

constexpr char16_t kReplacement = u'?';

// Takes the first character off a text that is not empty. Broken UTF-8 gives some code; nothing is read
// beyond the end.
char16_t TakeCharacter(std::string_view& text) {
    const auto byte = [&](size_t at) { return static_cast<uint8_t>(text[at]); };
    const auto take = [&](size_t length, int code) {
        text.remove_prefix(length);
        return static_cast<char16_t>(code);
    };
    const int lead = byte(0);
    // At least one byte is taken in every case, so the loop in Pass comes to an end. A lead byte
    // with nothing after it counts as a character by itself.
    if (lead < 0x80 || text.size() == 1) return take(1, lead);
    // C3 A9 gives 3 << 6 | 0x29 = 0xE9.
    if (lead < 0xE0 || text.size() == 2) return take(2, (lead & 0x1F) << 6 | (byte(1) & 0x3F));
    // Four-byte characters do not fit into a char16_t, so they become the replacement.
    if (lead >= 0xF0 && text.size() >= 4) return take(4, kReplacement);
    return take(3, (lead & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F));
}

// Fewer than `count` bytes when the file is cut short.
std::vector<uint8_t> ReadBytes(FSFile& file, size_t count) {
    std::vector<uint8_t> bytes(count);
    bytes.resize(FS_ReadFile(&file, bytes));
    return bytes;
}

// Counts the readings and droppings of the font, from 1.
uint32_t fontGeneration = 1;

void NextFontGeneration() {
    // Skips 0 when the counter wraps, as 0 stands for no font.
    if (++fontGeneration == 0) ++fontGeneration;
}

class Font {
public:
    float Measure(std::string_view text, int size) {
        if (glyphs_.empty()) Load(Parts::Table);
        return Pass(text, 0, size, [](int /*glyph*/, float /*penX*/, float /*scale*/) {});
    }

    int MeasureAscii(char character, int size) {
        Measured& last = asciiWidths_[static_cast<uint8_t>(character) % kAsciiCount];
        // While there is no font the width is measured anew, so that a 0 from that time is not
        // kept. Measure may load the font and clear this array, but the result is stored after
        // that, and the reference stays good because the array is part of the object.
        if (last.size != size || glyphs_.empty()) last = {size, SaturatedInt(Measure({&character, 1}, size))};
        return last.width;
    }

    float Draw(std::string_view text, PointF pen, int size, Rgba color) {
        // The table may be there already from measuring. It is read again all the same, so the
        // first drawing begins a new generation.
        if (texture_.Name() == 0) Load(Parts::TableAndAtlas);
        return Pass(text, pen.x, size, [&](int glyph, float penX, float scale) {
            DrawGlyph(glyph, {penX, pen.y}, scale, color);
        });
    }

    uint32_t Generation() {
        if (glyphs_.empty()) Load(Parts::Table);
        // Read after the loading, which advances the counter.
        return glyphs_.empty() ? 0 : fontGeneration;
    }

private:
    enum class Parts { Table, TableAndAtlas };

    struct Glyph {
        char16_t code = 0;
        uint16_t advance = 0;  // texels
    };

    struct Measured {
        int size = 0;
        int width = 0;
    };

    // A missing font is looked for again at every use: it may yet arrive with the data pack.
    void Load(Parts parts) {
        NextFontGeneration();
        FSFile file;
        const bool opened = FS_OpenFile(&file, kFontPath);
        // The table comes first: it gives the atlas its size and leaves the file positioned at the
        // atlas. On failure a table read earlier is dropped too.
        if (!opened || !ReadTable(file) || (parts == Parts::TableAndAtlas && !UploadAtlas(file))) *this = {};
        if (opened) FS_CloseFile(&file);
    }

    bool ReadTable(FSFile& file) {
        std::array<uint8_t, kHeaderBytes> headerBytes{};
        if (FS_ReadFile(&file, headerBytes) != kHeaderBytes) return false;
        ByteReader header(headerBytes);
        const uint64_t count = header.U32();
        cellSize_ = header.U16();
        margin_ = header.U16();
        atlasWidth_ = header.U16();
        atlasHeight_ = header.U16();
        const uint64_t length = kHeaderBytes + count * kGlyphBytes + AtlasTexels();
        // Compared with the real length before anything is allocated by a count from the file. 200
        // glyphs and an atlas of 512 x 512 need 12 + 800 + 262144 = 262956 bytes. A cell size of 0
        // would make Pass divide by zero.
        if (cellSize_ == 0 || length > static_cast<uint64_t>(FS_GetLength(&file))) return false;

        const std::vector<uint8_t> tableBytes = ReadBytes(file, count * kGlyphBytes);
        ByteReader table(tableBytes);
        glyphs_.resize(count);
        // Braces evaluate from left to right, so the code is read before the advance.
        for (Glyph& glyph : glyphs_) glyph = {table.U16(), table.U16()};
        asciiWidths_ = {};
        return table.Ok();
    }

    // White, with the coverage as its alpha.
    bool UploadAtlas(FSFile& file) {
        const std::vector<uint8_t> coverage = ReadBytes(file, AtlasTexels());
        if (coverage.size() != AtlasTexels()) return false;
        RgbaImage atlas = {atlasWidth_, atlasHeight_,
                           std::vector<uint8_t>(kTexelBytes * coverage.size(), kFullByte)};
        for (size_t i = 0; i < coverage.size(); ++i) atlas.rgba[kTexelBytes * i + kAlphaByte] = coverage[i];
        texture_ = GL_UploadImage(atlas);
        return true;
    }

    size_t AtlasTexels() const { return static_cast<size_t>(atlasWidth_) * atlasHeight_; }

    // The glyph's index, or -1.
    int Find(char16_t code) const {
        // A binary search, which relies on the file's order by code.
        const auto found = std::ranges::lower_bound(glyphs_, code, {}, &Glyph::code);
        return found != glyphs_.end() && found->code == code ? static_cast<int>(found - glyphs_.begin()) : -1;
    }

    // Moves the pen over the text, calling `visit` for each glyph, and answers where it ends.
    float Pass(std::string_view text, float penX, int size, const auto& visit) const {
        if (glyphs_.empty()) return penX;
        // At size 12 with a cell of 48 the scale is 0.25, and an advance of 24 texels moves the
        // pen by 6.
        const float scale = static_cast<float>(size) / static_cast<float>(cellSize_);
        while (!text.empty()) {
            int glyph = Find(TakeCharacter(text));
            if (glyph < 0) glyph = Find(kReplacement);
            // Without even a replacement glyph the character takes no width.
            if (glyph < 0) continue;
            visit(glyph, penX, scale);
            penX += scale * glyphs_[glyph].advance;
        }
        return penX;
    }

    void DrawGlyph(int glyph, PointF pen, float scale, Rgba color) const {
        // A glyph's index is also its place in the atlas, row by row. A cell of 48 with a margin
        // of 4 gives a pitch of 56, hence 9 columns in 512 texels, and glyph 20 lies in column 2
        // of row 2.
        const int pitch = cellSize_ + 2 * margin_;
        const int columns = atlasWidth_ / pitch;
        if (columns == 0 || atlasHeight_ == 0) return;

        const auto edge = [&](int cell, int extent) {
            return static_cast<float>(pitch) * static_cast<float>(cell) / static_cast<float>(extent);
        };
        const int column = glyph % columns;
        const int row = glyph / columns;
        const TextureWindow cell = {edge(column, atlasWidth_), edge(row, atlasHeight_),
                                    edge(column + 1, atlasWidth_), edge(row + 1, atlasHeight_)};
        // The quad includes the margin, so it starts that much before the pen and the em box
        // begins exactly at it.
        const float overhang = scale * static_cast<float>(margin_);
        const float side = scale * static_cast<float>(pitch);
        GL_DrawQuad(texture_, {pen.x - overhang, pen.y - overhang, side, side}, cell, color);
    }

    GlObject texture_;
    int cellSize_ = 0;  // texels of a glyph's em box
    int margin_ = 0;    // texels around it
    int atlasWidth_ = 0;
    int atlasHeight_ = 0;
    // Empty stands for no font, which makes the next use try to load it.
    std::vector<Glyph> glyphs_;
    std::array<Measured, kAsciiCount> asciiWidths_{};  // each as it was asked for last
};

Font& GlFont() {
    static NeverDestroyed<Font> glFont;
    return *glFont;
}

}  // namespace

int GL_GetStringWidth(std::string_view text, int size) { return SaturatedInt(GlFont().Measure(text, size)); }

int GL_GetAsciiWidth(char character, int size) { return GlFont().MeasureAscii(character, size); }

float GL_DrawString(std::string_view text, PointF pen, int size, Rgba color) {
    return GlFont().Draw(text, pen, size, color);
}

// The next use reads the file again, which advances the generation once more.
void GL_DropFont() {
    GlFont() = {};
    NextFontGeneration();
}

uint32_t GL_GetFontGeneration() { return GlFont().Generation(); }
