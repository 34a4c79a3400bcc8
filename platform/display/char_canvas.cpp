#include "platform/display/char_canvas.h"

#include <algorithm>
#include <bit>
#include <cstdint>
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

    // In place of the glyph at the same place, or else at the end.
    void Put(const CanvasGlyph& glyph) {
        // Text mostly arrives in reading order, and behind all that has been placed nothing can stand yet.
        if (const Place place = {glyph.y, glyph.x}; glyphs_.empty() || place > last_) {
            last_ = place;
            glyphs_.push_back(glyph);
            return;
        }
        const auto found = std::ranges::find_if(
            glyphs_, [&](const CanvasGlyph& placed) { return placed.x == glyph.x && placed.y == glyph.y; });
        if (found != glyphs_.end()) {
            *found = glyph;
        } else {
            glyphs_.push_back(glyph);
        }
    }

    // Each moved by `offset`, one after the other. Copied all at once, which is what a run in reading order
    // behind all the others comes to.
    void Put(std::span<const CanvasGlyph> run, Point2D offset) {
        // The places are read from the run and only written to the copy: reading back a record just written
        // in parts stalls the processor.
        for (size_t i = 0; i < run.size(); ++i) {
            const auto x = static_cast<int16_t>(run[i].x + offset.x);
            const auto y = static_cast<int16_t>(run[i].y + offset.y);
            if (const Place place = {y, x}; !glyphs_.empty() && !(place > last_)) {
                for (CanvasGlyph moved : run.subspan(i)) {
                    moved.x = static_cast<int16_t>(moved.x + offset.x);
                    moved.y = static_cast<int16_t>(moved.y + offset.y);
                    Put(moved);
                }
                return;
            }
            last_ = {y, x};
            CanvasGlyph& glyph = glyphs_.emplace_back(run[i]);
            glyph.x = x;
            glyph.y = y;
        }
    }

    // A run in reading order, moved down: when its first place lies behind all others and none of its places
    // wraps, it is copied at once and only its heights are written.
    void PutLine(std::span<const CanvasGlyph> run, int dy) {
        if (run.empty()) return;
        const int top = run.front().y + dy;
        const int bottom = run.back().y + dy;
        const bool wraps = top < INT16_MIN || bottom > INT16_MAX;
        if (wraps || (!glyphs_.empty() && !(Place{top, run.front().x} > last_))) return Put(run, {0, dy});

        const size_t start = glyphs_.size();
        glyphs_.insert(glyphs_.end(), run.begin(), run.end());
        CanvasGlyph* const placed = glyphs_.data() + start;
        for (size_t i = 0; i < run.size(); ++i) placed[i].y = static_cast<int16_t>(run[i].y + dy);
        last_ = {bottom, run.back().x};
    }

    void Clear() { glyphs_.clear(); }
    void RemoveIf(const auto& unwanted) { std::erase_if(glyphs_, unwanted); }

private:
    using Place = std::pair<int, int>;  // y, x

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

uint32_t G2D_FontGeneration() { return GL_GetFontGeneration(); }

void G2D_CharCanvasInitForBG(G2dCharCanvas* canvas, Screen screen) { canvas->screen = screen; }

int G2D_CharCanvasDrawChar(const G2dCharCanvas* canvas, const G2dFont* font, int x, int y, Rgb555 color,
                           CharCode code) {
    const CanvasGlyph glyph = G2D_CharCanvasLayOutChar(font, x, y, color, code);
    Canvas(canvas->screen).Put(glyph);
    return glyph.width;
}

CanvasGlyph G2D_CharCanvasLayOutChar(const G2dFont* font, int x, int y, Rgb555 color, CharCode code) {
    CanvasGlyph glyph;
    glyph.x = static_cast<int16_t>(x);
    glyph.y = static_cast<int16_t>(y);
    glyph.color = color;
    glyph.size = static_cast<int16_t>(font->size);
    glyph.width = Width(code, font);
    // The opening quote stands in the right half of its cell.
    glyph.adjustX = code == kOpeningQuote && LeavesGap(glyph.width, font) ? -(glyph.width >> 1) : 0;
    Unpack(code, glyph.text);
    return glyph;
}

// Places are kept in 16 bits, which wrap.
void G2D_CharCanvasPlaceChars(const G2dCharCanvas* canvas, std::span<const CanvasGlyph> glyphs,
                              Point2D offset) {
    Canvas(canvas->screen).Put(glyphs, offset);
}

void G2D_CharCanvasPlaceLine(const G2dCharCanvas* canvas, std::span<const CanvasGlyph> glyphs, int dy) {
    Canvas(canvas->screen).PutLine(glyphs, dy);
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
