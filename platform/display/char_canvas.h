// Text as the handheld places it: single characters that stay on a canvas, one for each layer and screen,
// until they are cleared.
#pragma once

#include <cstdint>
#include <span>

#include "platform/color.h"
#include "platform/display/layer.h"
#include "platform/fixed_text.h"
#include "platform/geometry.h"

// A character's UTF-8 bytes, packed with the first one highest: U+00E9 is 0xC3A9.
using CharCode = uint32_t;

// The one font, scaled to a size in pixels.
struct G2dFont {
    int size = 0;
};

struct CharWidths {
    int8_t left = 0;
    int8_t glyphWidth = 0;
    int8_t charWidth = 0;  // the advance
};

struct G2dGlyph {
    CharWidths widths;
};

struct G2dCharCanvas {
    Screen screen = kMainScreen;
};

void G2D_FontInitAuto(G2dFont* font, int size);
int G2D_FontGetLineFeed(const G2dFont* font);
int G2D_FontGetCellWidth(const G2dFont* font);
int G2D_FontGetCellHeight(const G2dFont* font);
CharWidths G2D_FontGetCharWidths(const G2dFont* font, CharCode code);
void G2D_FontGetGlyph(G2dGlyph* glyph, const G2dFont* font, CharCode code);

// After a change of language: the font and every texture are read again at their next use.
void G2D_LoadFont();

// Widths measured in one generation of the font hold until the next: a new one begins whenever the font
// is read again or dropped. 0 while there is no font.
uint32_t G2D_FontGeneration();

void G2D_CharCanvasInitForBG(G2dCharCanvas* canvas, Screen screen);

// Replaces any character at exactly this place, and answers the new one's width.
int G2D_CharCanvasDrawChar(const G2dCharCanvas* canvas, const G2dFont* font, int x, int y, Rgb555 color,
                           CharCode code);

// A null canvas clears both screens.
void G2D_CharCanvasClear(const G2dCharCanvas* canvas);

// Removes the characters whose centre lies in the area.
void G2D_CharCanvasClearArea(const G2dCharCanvas* canvas, Rect area);

struct CanvasGlyph {
    int16_t x = 0;
    int16_t y = 0;
    int adjustX = 0;
    Rgb555 color = kBlack;
    int16_t size = 0;
    int width = 0;
    FixedText<5> text;
};

// A character as G2D_CharCanvasDrawChar would place it, measured in the font of this moment.
CanvasGlyph G2D_CharCanvasLayOutChar(const G2dFont* font, int x, int y, Rgb555 color, CharCode code);

// Places characters that were laid out before, each moved by `offset`, one by one as G2D_CharCanvasDrawChar
// places them.
void G2D_CharCanvasPlaceChars(const G2dCharCanvas* canvas, std::span<const CanvasGlyph> glyphs,
                              Point2D offset);
// The same for characters in reading order, each lower than the one before or right of it on the same line,
// moved `dy` down. Quicker, since where they go follows from the first.
void G2D_CharCanvasPlaceLine(const G2dCharCanvas* canvas, std::span<const CanvasGlyph> glyphs, int dy);

// The characters on one of the current layer's canvases, in drawing order.
std::span<const CanvasGlyph> G2D_GetCanvasGlyphs(Screen screen);

// Render thread: draws them with an alpha of 0-255.
void G2D_RenderText(Screen screen, int alpha);
