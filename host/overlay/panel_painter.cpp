/*
 * Lays out a text with FreeType and draws it in white on a rounded panel. Paint decodes the UTF-8,
 * wraps it, measures the lines to size the panel, and then paints them one below the other. Wrap,
 * Measure and PaintLine depend on the pixel size that Paint sets on the shared face, and each
 * glyph loaded replaces the one before in the face's slot.
 */
#include "host/overlay/panel_painter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace {

constexpr size_t kPixelSize = 4;
constexpr std::array<uint8_t, 3> kPaper = {24, 32, 40};
constexpr int kPaperAlpha = 232;
constexpr int kUnitsPerPixel = 64;  // FreeType's

// Broken sequences give odd characters, which is all that a toast needs.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (const unsigned char byte : text) {
        // The count of leading one bits tells the bytes apart: 0 for ASCII, 1 for a continuation,
        // 2 or more for a lead. For C3 A9, the lead leaves 3 and the continuation 0x29, and 3 << 6
        // | 0x29 is 0xE9, "é".
        const int lead = std::countl_one(byte);
        const char32_t bits = byte & (0x7F >> lead);
        if (lead == 1 && !characters.empty()) {
            characters.back() = characters.back() << 6 | bits;
        } else {
            characters += bits;
        }
    }
    return characters;
}

png::Picture BlankPanel(int width, int height, int radius) {
    png::Picture panel = {width, height, {}};
    panel.rgba.reserve(kPixelSize * width * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The distance to the inner rectangle that lies `radius` within the edges, 0 inside
            // it. With a radius of 10, the middle of the left edge has dx 10 and dy 0, so its
            // cover is 11 - 10 = 1. The corner pixel is 14.1 away and gets 0; values between make
            // the curve smooth.
            const int dx = std::max({radius - x, x - (width - 1 - radius), 0});
            const int dy = std::max({radius - y, y - (height - 1 - radius), 0});
            const double cover = std::clamp(radius + 1 - std::hypot(dx, dy), 0.0, 1.0);
            panel.rgba.insert(panel.rgba.end(), kPaper.begin(), kPaper.end());
            panel.rgba.push_back(static_cast<uint8_t>(cover * kPaperAlpha));
        }
    }
    return panel;
}

void Whiten(png::Picture& panel, int x, int y, int cover) {
    if (x < 0 || x >= panel.width || y < 0 || y >= panel.height) return;
    for (uint8_t& channel : std::span(panel.rgba).subspan(kPixelSize * (y * panel.width + x), kPixelSize)) {
        // Goes the covered part of the way to white: 24 at cover 128 becomes 24 + 231 * 128 / 255
        // = 139. It cannot pass 255, even where glyphs overlap. The alpha rises too, so the
        // letters are more opaque than the panel.
        channel += (UINT8_MAX - channel) * cover / UINT8_MAX;
    }
}

}  // namespace

PanelPainter::PanelPainter() {
    // If either call fails, face_ stays null and Paint answers with an empty picture.
    if (FT_Init_FreeType(&library_) == 0) FT_New_Face(library_, DIPTYCH_OVERLAY_FONT, 0, &face_);
}

// This also frees the face, which belongs to the library object.
PanelPainter::~PanelPainter() { FT_Done_FreeType(library_); }

png::Picture PanelPainter::Paint(std::string_view text, int fontSize, int widest) {
    if (!face_ || FT_Set_Pixel_Sizes(face_, 0, fontSize) != 0) return {};
    const int margin = fontSize * 2 / 3;
    const int lineHeight = fontSize * 4 / 3;

    const std::vector<std::u32string> lines = Wrap(DecodeUtf8(text), widest - 2 * margin);
    int width = 0;
    for (const std::u32string& line : lines) width = std::max(width, Measure(line));
    const int height = lineHeight * static_cast<int>(lines.size());

    png::Picture panel = BlankPanel(width + 2 * margin, height + 2 * margin, margin);
    int baseline = margin + fontSize;
    for (const std::u32string& line : lines) {
        PaintLine(panel, line, baseline);
        baseline += lineHeight;
    }
    return panel;
}

std::vector<std::u32string> PanelPainter::Wrap(std::u32string_view text, int width) {
    std::vector<std::u32string> lines(1);
    for (const char32_t character : text) {
        if (character == '\n') {
            lines.emplace_back();
            continue;
        }
        std::u32string& line = lines.back();
        line += character;
        // A lone character stays even when it is too wide, since moving it on would only leave an
        // empty line behind.
        if (line.size() == 1 || Measure(line) <= width) continue;

        // Breaks at the last space, which is dropped: if "one tw" is too wide, "one" stays and
        // "tw" goes on. Without a space only the newest character moves.
        const size_t space = line.rfind(' ');
        const bool atSpace = space != std::u32string::npos;
        std::u32string rest = line.substr(atSpace ? space + 1 : line.size() - 1);
        line.resize(atSpace ? space : line.size() - 1);
        lines.push_back(std::move(rest));
    }
    return lines;
}

int PanelPainter::Measure(std::u32string_view line) {
    int width = 0;
    for (const char32_t character : line) {
        if (FT_Load_Char(face_, character, FT_LOAD_DEFAULT) != 0) continue;
        width += static_cast<int>(face_->glyph->advance.x / kUnitsPerPixel);
    }
    return width;
}

void PanelPainter::PaintLine(png::Picture& panel, std::u32string_view line, int baseline) {
    int pen = (panel.width - Measure(line)) / 2;
    for (const char32_t character : line) {
        if (FT_Load_Char(face_, character, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlotRec& glyph = *face_->glyph;
        for (int y = 0; y < static_cast<int>(glyph.bitmap.rows); ++y) {
            for (int x = 0; x < static_cast<int>(glyph.bitmap.width); ++x) {
                // bitmap_top counts upwards from the baseline while rows count downwards: with the
                // baseline at 40 and a top of 18, the first row lands on 22.
                Whiten(panel, pen + glyph.bitmap_left + x, baseline - glyph.bitmap_top + y,
                       glyph.bitmap.buffer[y * glyph.bitmap.pitch + x]);
            }
        }
        pen += static_cast<int>(glyph.advance.x / kUnitsPerPixel);
    }
}
