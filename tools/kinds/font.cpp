/*
 * Reads a font section into a FontSource, then plans one job that renders and encodes it. The
 * glyph map goes from the character that the font offers to the one that is drawn for it, so a
 * character can borrow another's picture or have none. Rows are taken in order, and a later one
 * replaces what an earlier one said of the same character.
 */
#include <bit>
#include <charconv>

#include "tools/kinds/kinds.h"
#include "tools/picture/typeface.h"

namespace {

// A font file stores each code in 16 bits.
constexpr char32_t kLastCharacter = 0xFFFF;
constexpr char32_t kNoPicture = 0;
constexpr int kLargestCell = 128;

struct GlyphSource {
    char32_t drawnAs = kNoPicture;
    Location where;
};

struct FontSource {
    std::string face;
    int cell = 0;
    int margin = 0;
    int em = 0;
    int baseline = 0;
    std::map<char32_t, GlyphSource> glyphs;
};

// 0 unless the text is exactly one UTF-8 character.
char32_t DecodeCharacter(std::string_view text) {
    if (text.empty()) return 0;
    const auto lead = static_cast<uint8_t>(text[0]);
    // The leading ones of the first byte give the length: none for a single byte, three for 0xE3,
    // which opens a character of three bytes.
    const int ones = std::countl_one(lead);
    if (std::ssize(text) != (ones == 0 ? 1 : ones)) return 0;
    // The mask drops the length bits, and each further byte adds six bits. E3 81 82 starts as 3,
    // becomes 0xC1 and ends as 0x3042.
    char32_t character = lead & (0x7F >> ones);
    for (const char byte : text.substr(1)) character = character << 6 | (byte & 0x3F);
    return character;
}

char32_t TakeCharacter(Words& row) {
    const std::string word = row.Take("character");
    uint32_t code = DecodeCharacter(word);
    const char* end = word.data() + word.size();
    // Text such as U+3042 is longer than one character, so the code is still 0 here. It stays 0
    // when no digits follow or the number overflows, and is set back to 0 when other letters trail
    // the digits.
    if (word.starts_with("U+") && std::from_chars(word.data() + 2, end, code, 16).ptr != end) code = 0;
    if (code == 0 || code > kLastCharacter) {
        Fail(row.Where(), Quoted(word) + " is not a character up to U+FFFF");
    }
    return code;
}

void ReadGlyphs(Words& row, FontSource& font) {
    if (row.Accept("range")) {
        const char32_t first = TakeCharacter(row);
        const char32_t last = TakeCharacter(row);
        // The counter is wider than 16 bits, so the loop also ends when the last character is
        // U+FFFF.
        for (char32_t code = first; code <= last; ++code) font.glyphs[code] = {code, row.Where()};
    } else if (row.Accept("map")) {
        // The words come in pairs: the character offered, then the one whose picture it gets.
        while (!row.Empty()) {
            const char32_t code = TakeCharacter(row);
            font.glyphs[code] = {TakeCharacter(row), row.Where()};
        }
    } else if (const bool empty = row.Accept("empty"); empty || row.Accept("chars")) {
        while (!row.Empty()) {
            const char32_t code = TakeCharacter(row);
            font.glyphs[code] = {empty ? kNoPicture : code, row.Where()};
        }
    }
    row.End();
}

std::string RecipeOf(const FontSource& font) {
    // Raise the number when rendering or encoding gives other bytes for the same source, or fonts
    // already built are kept. The places of the rows are left out, so moving a section does not
    // make its font again.
    std::string recipe = "font 1 " + font.face;
    const auto add = [&](uint32_t number) { recipe.append(" ").append(std::to_string(number)); };
    for (const int number : {font.cell, font.margin, font.em, font.baseline}) add(number);
    for (const auto& [code, glyph] : font.glyphs) {
        add(code);
        add(glyph.drawnAs);
    }
    return recipe;
}

Bytes RenderFont(const FontSource& source, const Location& where) {
    const Typeface face(source.face, source.em, where);
    FontFile font = {static_cast<uint16_t>(source.cell), static_cast<uint16_t>(source.margin)};
    for (const auto& [code, wanted] : source.glyphs) {
        FontFile::Glyph glyph;
        if (wanted.drawnAs != kNoPicture) {
            glyph = face.Render(wanted.drawnAs, font, source.baseline, wanted.where);
        }
        // Set after rendering, so that a mapped glyph carries the code it is offered under and not
        // the one it was drawn as. A glyph without a picture has an advance of 0.
        glyph.code = static_cast<uint16_t>(code);
        font.glyphs.push_back(std::move(glyph));
    }
    return EncodeFont(std::move(font));
}

}  // namespace

void PlanFont(const Section& section, Plan& plan) {
    Words header = section.header;
    const Output output = section.OutputAt(header.Take("path"));
    FontSource font;
    font.face = header.Take("the face's name");
    // The cell must be read first, as the other defaults follow from it: a cell of 60 gives a
    // margin of 7, an em of 60 and a baseline of 48.
    font.cell = header.TakeIntegerOption("cell", 60, 1, kLargestCell);
    font.margin = header.TakeIntegerOption("margin", font.cell / 8, 0, kLargestCell);
    font.em = header.TakeIntegerOption("em", font.cell, 1, kLargestCell);
    font.baseline = header.TakeIntegerOption("baseline", font.cell * 4 / 5, 0, kLargestCell);
    header.End();
    for (Words& row : section.Rows()) ReadGlyphs(row, font);

    // The job owns a copy of the font but only refers to the section, so the sources must outlive
    // the plan's jobs.
    plan.AddJob({section.Where(), {output}, RecipeOf(font), [font, &section] {
                     return std::vector<Bytes>{RenderFont(font, section.Where())};
                 }});
}
