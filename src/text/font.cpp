// The palette, the canvases and single characters.
#include "src/text/font.h"

namespace {

constexpr int kMainFontSize = 30;
constexpr int kQuestionFontSize = 25;
constexpr int kRubyFontSize = 15;

constexpr Rgb555 kPaletteWhite = 0xFFFF;

// Codes are the character's UTF-8 bytes in one number, first byte highest: E3 83 BB becomes
// 0xE383BB.
constexpr CharCode kKatakanaMiddleDot = 0xE383BB;
constexpr CharCode kMiddleDot = 0xC2B7;
constexpr Point2D kDotCenter = {10, 10};

}  // namespace

FontObject font;

void FontObject::Init() {
    G2D_FontInitAuto(&mainFont_, kMainFontSize);
    G2D_FontInitAuto(&rubyFont_, kRubyFontSize);
    G2D_FontInitAuto(&questionFont_, kQuestionFontSize);
    InitColors();
    // The canvases must be bound before the clearing below can work on them.
    BindCanvases();
    ClearFontScreen();
}

void FontObject::BindCanvases() {
    G2D_CharCanvasInitForBG(&mainCanvas_, kMainScreen);
    G2D_CharCanvasInitForBG(&subCanvas_, kSubScreen);
}

void FontObject::InitColors() {
    // Entries not named below stay black. That includes kTextBlack, and also kTextUser, so a user
    // colour has to be set again after this.
    palette_.fill(kBlack);
    palette_[kTextPuzzleRuby] = rgb16(152, 144, 48);
    palette_[kTextHeadingRuby] = rgb16(192, 192, 168);
    palette_[kTextRuby] = rgb16(168, 120, 56);
    palette_[kTextCyan] = rgb16(160, 250, 245);
    palette_[kTextGreen] = rgb16(0, 255, 0);
    palette_[kTextRed] = rgb16(255, 0, 0);
    palette_[kTextWhite] = kPaletteWhite;
}

// Leaves white as the only colour besides black: text in the ruby, cyan, green, red or user colour
// comes out black until InitColors runs again.
void FontObject::FixScreenMovie() {
    palette_.fill(kBlack);
    palette_[kTextWhite] = kPaletteWhite;
    BindCanvases();
}

void FontObject::SetUserColor(int r, int g, int b) {
    // Red takes the lowest five bits, green the next five and blue the five above: (1, 2, 3) gives
    // 1 + 64 + 3072 = 3137. Nothing is clamped, so a component of 32 would spill into its
    // neighbour.
    palette_[kTextUser] = static_cast<Rgb555>(r + 32 * g + 1024 * b);
}

// A letter other than these four leaves the colour as it is.
void FontObject::FontColorSet(char letter) {
    const auto is = [&](std::string_view name) { return CompareString({&letter, 1}, name); };
    if (is("G")) colorIndex = kTextGreen;
    if (is("R")) colorIndex = kTextRed;
    if (is("W")) colorIndex = kTextWhite;
    if (is("X")) colorIndex = kTextBlack;
}

Rgb555 FontObject::GetFontColorPalette() const { return Color(colorIndex); }
// An index outside the palette gives black instead of reading past the array.
Rgb555 FontObject::Color(int index) const { return IsIndex(index, palette_) ? palette_[index] : kBlack; }

void FontObject::ClearFontScreen() {
    ClearFontScreenMain();
    ClearFontScreenSub();
}

void FontObject::ClearFontScreenMain() { G2D_CharCanvasClear(&mainCanvas_); }
void FontObject::ClearFontScreenSub() { G2D_CharCanvasClear(&subCanvas_); }
void FontObject::ClearArea(Screen screen, Rect area) { G2D_CharCanvasClearArea(&Canvas(screen), area); }

const G2dCharCanvas& FontObject::Canvas(Screen screen) const {
    return screen == kMainScreen ? mainCanvas_ : subCanvas_;
}

bool FontObject::CheckFontQ() const { return !IsJapanese() && !IsChinese() && OS_GetLanguage() != kKorean; }

const G2dFont& FontObject::Font(FontSize size) const {
    // Asking for the question size is allowed in every language; those without the smaller font
    // get the main one, for measuring and drawing alike.
    return size == FontSize::Question && CheckFontQ() ? questionFont_ : mainFont_;
}

int FontObject::LetterWidth(CharCode code, FontSize size) const {
    return G2D_FontGetCharWidths(&Font(size), code).charWidth;
}

int FontObject::GetRubiWidth(CharCode code) const {
    return G2D_FontGetCharWidths(&rubyFont_, code).charWidth;
}

int FontObject::DrawGlyph(Point2D at, CharCode code, Screen screen, FontSize size) {
    if (!recording) {
        return G2D_CharCanvasDrawChar(&Canvas(screen), &Font(size), at.x, at.y, GetFontColorPalette(), code);
    }
    // Laying out and placing are separate here, so that the glyph can be copied in between.
    const CanvasGlyph glyph = G2D_CharCanvasLayOutChar(&Font(size), at.x, at.y, GetFontColorPalette(), code);
    // A full recording still counts, and the glyph is still drawn: with room for 100 and 120
    // characters drawn, 100 are kept and count ends at 120.
    if (IsIndex(recording->count, recording->glyphs)) recording->glyphs[recording->count] = glyph;
    ++recording->count;
    G2D_CharCanvasPlaceChars(&Canvas(screen), {&glyph, 1}, {});
    return glyph.width;
}

void FontObject::CharacterMain(Point2D at, CharCode code) {
    // A space has nothing to draw, and being skipped here it does not enter a recording either.
    if (code != ' ') DrawGlyph(at, code, kMainScreen);
}

void FontObject::CharacterSub(Point2D at, CharCode code) {
    if (code != ' ') DrawGlyph(at, code, kSubScreen);
}

void FontObject::DrawRubi(Point2D at, CharCode code, Screen screen) {
    if (code == ' ') return;
    // Ruby goes straight to the canvas in its own colour, past DrawGlyph, so a recording never
    // holds it.
    G2D_CharCanvasDrawChar(&Canvas(screen), &rubyFont_, at.x, at.y, Color(rubyColorIndex), code);
}

void FontObject::PlaceGlyphs(Point2D offset, std::span<const CanvasGlyph> glyphs) {
    // No colour is passed: each glyph was laid out with its own, so a later change of colorIndex
    // does not affect it.
    G2D_CharCanvasPlaceChars(&mainCanvas_, glyphs, offset);
}

void FontObject::PlaceGlyphLine(int dy, std::span<const CanvasGlyph> glyphs) {
    G2D_CharCanvasPlaceLine(&mainCanvas_, glyphs, dy);
}

void FontObject::Dot(Point2D at) {
    // The dot is a character, drawn from 10 pixels up and to the left so that its middle meets the
    // point: (100, 50) draws from (90, 40). It takes the current text colour.
    DrawGlyph(at - kDotCenter, IsChinese() ? kMiddleDot : kKatakanaMiddleDot, kMainScreen);
}
