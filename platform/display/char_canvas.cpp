#include "platform/display/char_canvas.h"

#include <algorithm>
#include <vector>

#include "platform/display/font.h"
#include "platform/display/gl_renderer.h"
#include "platform/display/per_screen.h"
#include "platform/never_destroyed.h"
#include "platform/os.h"

namespace {

constexpr CharCode kOpeningQuote = 0xE2809C;
constexpr CharCode kClosingQuote = 0xE2809D;
constexpr CharCode kDegreeSign = 0xC2B0;

std::vector<CanvasGlyph>& Canvas(Screen screen) {
    static NeverDestroyed<PerScreen<std::vector<CanvasGlyph>>> charCanvases;
    return (*charCanvases)[screen];
}

FixedText<5> Unpack(CharCode code) {
    std::array<char, sizeof(CharCode)> bytes{};
    size_t first = bytes.size();
    for (; code != 0; code >>= 8) bytes[--first] = static_cast<char>(code & 0xFF);
    return FixedText<5>(std::string_view(bytes.begin() + first, bytes.end()));
}

// Some marks fill only half of a full-width cell, which leaves a gap in any language but Japanese.
bool LeavesGap(int width, const G2dFont* font) {
    return OS_GetLanguage() != kJapanese && width == font->size;
}

// Text is a shade darker than shapes of the same colour: white is 248.
Rgba TextColor(Rgb555 color, int alpha) {
    const auto widen = [](int channel) { return static_cast<uint8_t>(channel << 3); };
    return {widen(Red(color)), widen(Green(color)), widen(Blue(color)), static_cast<uint8_t>(alpha)};
}

}  // namespace

void G2D_FontInitAuto(G2dFont* font, int size) { font->size = size; }
int G2D_FontGetLineFeed(const G2dFont* font) { return static_cast<int8_t>(font->size); }
int G2D_FontGetCellWidth(const G2dFont* font) { return static_cast<uint8_t>(font->size); }
int G2D_FontGetCellHeight(const G2dFont* font) { return static_cast<uint8_t>(font->size); }

CharWidths G2D_FontGetCharWidths(const G2dFont* font, CharCode code) {
    const int width = GL_GetStringWidth(Unpack(code), font->size);
    const bool halfCellMark = code == kOpeningQuote || code == kClosingQuote || code == kDegreeSign;
    const int advance = halfCellMark && LeavesGap(width, font) ? width - width / 2 : width;
    return {.glyphWidth = static_cast<int8_t>(width), .charWidth = static_cast<int8_t>(advance)};
}

void G2D_FontGetGlyph(G2dGlyph* glyph, const G2dFont* font, CharCode code) {
    glyph->widths = G2D_FontGetCharWidths(font, code);
}

void G2D_LoadFont() { GL_Resume(); }

void G2D_CharCanvasInitForBG(G2dCharCanvas* canvas, Screen screen) { canvas->screen = screen; }

int G2D_CharCanvasDrawChar(const G2dCharCanvas* canvas, const G2dFont* font, int x, int y, Rgb555 color,
                           CharCode code) {
    CanvasGlyph glyph = {.x = static_cast<int16_t>(x),
                         .y = static_cast<int16_t>(y),
                         .color = color,
                         .size = static_cast<int16_t>(font->size),
                         .text = Unpack(code)};
    glyph.width = GL_GetStringWidth(glyph.text, font->size);
    // The opening quote stands in the right half of its cell.
    if (code == kOpeningQuote && LeavesGap(glyph.width, font)) glyph.adjustX = -(glyph.width >> 1);

    std::vector<CanvasGlyph>& glyphs = Canvas(canvas->screen);
    const auto placed = std::ranges::find_if(
        glyphs, [&](const CanvasGlyph& other) { return other.x == glyph.x && other.y == glyph.y; });
    if (placed == glyphs.end()) {
        glyphs.push_back(glyph);
    } else {
        *placed = glyph;
    }
    return glyph.width;
}

void G2D_CharCanvasClear(const G2dCharCanvas* canvas) {
    if (canvas) {
        Canvas(canvas->screen).clear();
    } else {
        Canvas(kMainScreen).clear();
        Canvas(kSubScreen).clear();
    }
}

void G2D_CharCanvasClearArea(const G2dCharCanvas* canvas, Rect area) {
    const auto within = [](int64_t at, int64_t start, int length) {
        return at >= start && at < start + length;
    };
    std::erase_if(Canvas(canvas->screen), [&](const CanvasGlyph& glyph) {
        return within(glyph.x + glyph.width / 2, area.x, area.w) &&
               within(glyph.y + glyph.size / 2, area.y, area.h);
    });
}

std::span<const CanvasGlyph> G2D_GetCanvasGlyphs(Screen screen) { return Canvas(screen); }

void G2D_RenderText(Screen screen, int alpha) {
    for (const CanvasGlyph& glyph : Canvas(screen)) {
        const PointF pen = {static_cast<float>(glyph.x + glyph.adjustX), static_cast<float>(glyph.y)};
        GL_DrawString(glyph.text, pen, glyph.size, TextColor(glyph.color, alpha));
    }
}
