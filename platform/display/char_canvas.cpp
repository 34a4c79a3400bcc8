#include "platform/display/char_canvas.h"

#include <algorithm>
#include <bit>
#include <utility>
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

class GlyphList {
public:
    std::span<const CanvasGlyph> Glyphs() const { return glyphs_; }

    // The glyph at this place, which is a new one at the end of the list if there was none.
    CanvasGlyph& At(int16_t x, int16_t y) {
        // Text mostly arrives in reading order, and behind all that has been placed nothing can stand yet.
        if (const Place place = {y, x}; glyphs_.empty() || place > last_) {
            last_ = place;
            return Append(x, y);
        }
        const auto found = std::ranges::find_if(
            glyphs_, [&](const CanvasGlyph& glyph) { return glyph.x == x && glyph.y == y; });
        return found != glyphs_.end() ? *found : Append(x, y);
    }

    void Clear() { glyphs_.clear(); }
    void RemoveIf(const auto& unwanted) { std::erase_if(glyphs_, unwanted); }

private:
    using Place = std::pair<int, int>;  // y, x

    CanvasGlyph& Append(int16_t x, int16_t y) {
        CanvasGlyph& glyph = glyphs_.emplace_back();
        glyph.x = x;
        glyph.y = y;
        return glyph;
    }

    std::vector<CanvasGlyph> glyphs_;
    Place last_;
};

GlyphList& Canvas(Screen screen) {
    static NeverDestroyed<PerScreen<GlyphList>> charCanvases;
    return (*charCanvases)[screen];
}

void Unpack(CharCode code, std::span<char> text) {
    const int length = (std::bit_width(code) + 7) / 8;
    for (int i = 0; i < length; ++i) text[i] = static_cast<char>(code >> 8 * (length - 1 - i));
    text[length] = '\0';
}

int Width(CharCode code, const G2dFont* font) {
    if (code != 0 && code < kAsciiCount) return GL_GetAsciiWidth(static_cast<char>(code), font->size);
    FixedText<5> text;
    Unpack(code, text);
    return GL_GetStringWidth(text, font->size);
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
    const int width = Width(code, font);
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
    CanvasGlyph& glyph = Canvas(canvas->screen).At(static_cast<int16_t>(x), static_cast<int16_t>(y));
    glyph.color = color;
    glyph.size = static_cast<int16_t>(font->size);
    glyph.width = Width(code, font);
    // The opening quote stands in the right half of its cell.
    glyph.adjustX = code == kOpeningQuote && LeavesGap(glyph.width, font) ? -(glyph.width >> 1) : 0;
    Unpack(code, glyph.text);
    return glyph.width;
}

void G2D_CharCanvasClear(const G2dCharCanvas* canvas) {
    if (canvas) {
        Canvas(canvas->screen).Clear();
    } else {
        Canvas(kMainScreen).Clear();
        Canvas(kSubScreen).Clear();
    }
}

void G2D_CharCanvasClearArea(const G2dCharCanvas* canvas, Rect area) {
    const auto within = [](int64_t at, int64_t start, int length) {
        return at >= start && at < start + length;
    };
    Canvas(canvas->screen).RemoveIf([&](const CanvasGlyph& glyph) {
        return within(glyph.x + glyph.width / 2, area.x, area.w) &&
               within(glyph.y + glyph.size / 2, area.y, area.h);
    });
}

std::span<const CanvasGlyph> G2D_GetCanvasGlyphs(Screen screen) { return Canvas(screen).Glyphs(); }

void G2D_RenderText(Screen screen, int alpha) {
    for (const CanvasGlyph& glyph : Canvas(screen).Glyphs()) {
        const PointF pen = {static_cast<float>(glyph.x + glyph.adjustX), static_cast<float>(glyph.y)};
        GL_DrawString(glyph.text, pen, glyph.size, TextColor(glyph.color, alpha));
    }
}
