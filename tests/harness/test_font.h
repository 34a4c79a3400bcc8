// A synthetic font, for tests that want to choose every character's width.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

struct TestGlyph {
    char16_t code = 0;
    int advance = 0;  // texels: at a font size of `cellSize`, pixels
};

// The bytes of a "/font/font.dat". Each glyph is a solid block, as high as the cell and as wide as its
// advance (at most the cell); the space is blank.
inline std::vector<uint8_t> TestFont(std::vector<TestGlyph> glyphs, int cellSize = 30, int margin = 1) {
    constexpr int kColumns = 8;
    const int count = static_cast<int>(glyphs.size());
    const int pitch = cellSize + 2 * margin;
    const int width = kColumns * pitch;
    const int height = (count / kColumns + 1) * pitch;
    std::ranges::sort(glyphs, {}, &TestGlyph::code);

    std::vector<uint8_t> file;
    const auto put = [&](int value, int bytes) {
        for (int i = 0; i < bytes; ++i) file.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    put(count, 4);
    for (const int field : {cellSize, margin, width, height}) put(field, 2);
    for (const TestGlyph& glyph : glyphs) {
        put(glyph.code, 2);
        put(glyph.advance, 2);
    }

    const size_t atlas = file.size();
    file.resize(atlas + static_cast<size_t>(width * height));
    for (int i = 0; i < count; ++i) {
        if (glyphs[i].code == u' ') continue;
        const int left = i % kColumns * pitch + margin;
        const int top = i / kColumns * pitch + margin;
        for (int y = top; y < top + cellSize; ++y) {
            std::fill_n(&file[atlas + y * width + left], std::min(glyphs[i].advance, cellSize), 0xFF);
        }
    }
    return file;
}
