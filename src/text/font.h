// Text on the two canvases, where it stays until it is cleared.
//
// Markup: "#" and a letter sets the colour; "@" and a letter is a line break, a page, a pause or a sound;
// "&" is an invisible place to wrap; [base/ruby] is a ruby group. The centred forms expand ruby themselves;
// the others take a text that CRubi::SetRubi has expanded.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/display/char_canvas.h"
#include "platform/os.h"
#include "src/common.h"
#include "src/text/rubi.h"

// Entries of the palette.
enum TextColor : int {
    kTextPuzzleRuby = 247,
    kTextHeadingRuby = 248,
    kTextRuby = 249,
    kTextCyan = 250,
    kTextGreen = 251,
    kTextRed = 252,
    kTextUser = 253,
    kTextWhite = 254,
    kTextBlack = 255,
};

// 30 and 25 pixels. Japanese, Korean and Chinese always take the main size.
enum class FontSize { Main, Question };

// Where the centred forms put a text.
struct TextBlock {
    int x = kCenterX;  // the centre of each line, or LeftAt(x)
    int y = 0;
    FontSize size = FontSize::Main;
    int extra = 0;  // pixels added between lines
    Screen screen = kMainScreen;
    CRubi* rubi = nullptr;  // also switches the colour markup on
};

constexpr int LeftAt(int x) { return -x; }

inline constexpr int kWholeText = -1;

// How the typewriter forms lay a text out. Each call walks `count` bytes and draws those from `shown` on,
// so raising both from frame to frame types the text out.
struct Typing {
    Point2D at;
    int shown = 0;
    int count = kWholeText;
    Screen screen = kMainScreen;
    bool sound = false;
    CRubi* rubi = nullptr;
    int wrap = 0;  // the column's width; 0 for the form's default
};

// The characters that the text forms place, copied as they are placed, for as long as it is set as the font's
// recording. `count` goes on beyond what fits.
struct GlyphRecording {
    std::span<CanvasGlyph> glyphs;
    int count = 0;
};

inline bool IsJapanese() { return OS_GetLanguage() == kJapanese; }
inline bool IsChinese() { return OS_GetLanguage() == kChineseMainland || OS_GetLanguage() == kChineseTaiwan; }

class FontObject {
public:
    void Init();

    // Colours.

    void InitColors();
    void FixScreenMovie();
    // Components of 0-31, for kTextUser.
    void SetUserColor(int r, int g, int b);
    // The letter of the colour markup.
    void FontColorSet(char letter);
    Rgb555 GetFontColorPalette() const;

    // Clearing.

    void ClearFontScreen();
    void ClearFontScreenMain();
    void ClearFontScreenSub();
    void ClearArea(Screen screen, Rect area);

    // Measuring.

    // True for the languages that have the smaller question font.
    bool CheckFontQ() const;
    int LetterWidth(CharCode code, FontSize size = FontSize::Main) const;
    int GetRubiWidth(CharCode code) const;
    // Removes the first word from `text` and answers its width.
    int GetWordWidth(std::string_view& text, FontSize size) const;
    // Wraps at wrapWidth into `lines`, each line ending in a zero byte, and answers their number.
    int ReplaceString(std::string_view text, std::span<char> lines, FontSize size) const;

    // Single characters.

    void CharacterMain(Point2D at, CharCode code);
    void CharacterSub(Point2D at, CharCode code);
    void DrawRubi(Point2D at, CharCode code, Screen screen);
    // A round dot centred on the point, with which the pen draws lines.
    void Dot(Point2D at);
    // Characters that a recording kept, placed again on the main canvas, moved by `offset`.
    void PlaceGlyphs(Point2D offset, std::span<const CanvasGlyph> glyphs);
    // The same for characters in reading order, moved down only.
    void PlaceGlyphLine(int dy, std::span<const CanvasGlyph> glyphs);

    // Texts.

    // Left-aligned on the main canvas, broken only where the text says so.
    void String(Point2D at, std::string_view text, CRubi* rubi = nullptr);
    void StringCenterLine(std::string_view line, const TextBlock& block);
    // Wrapped, the first line at y.
    void StringCenter(std::string_view text, const TextBlock& block);
    void StringCenterSub(std::string_view text, TextBlock block);
    // Wrapped, the block centred on y.
    void StringScreenCenter(std::string_view text, const TextBlock& block);
    // The same, left-aligned at x on the main canvas.
    void StringYCenter(Point2D at, std::string_view text, int extra, CRubi* rubi);

    // The puzzles' typewriter. By default the column leaves equal margins.
    void StringQuestion(std::string_view text, const Typing& typing);
    // The opening's typewriter: main canvas, fixed column.
    void String2(std::string_view text, const Typing& typing);
    // The first `count` bytes on the sub canvas. By default nothing wraps.
    void StringSub(std::string_view text, const Typing& typing);

    int colorIndex = kTextBlack;
    int rubyColorIndex = kTextRuby;
    int letterSpacing = 0;
    int wrapWidth = 560;
    GlyphRecording* recording = nullptr;

private:
    void BindCanvases();
    const G2dFont& Font(FontSize size) const;
    const G2dCharCanvas& Canvas(Screen screen) const;
    Rgb555 Color(int index) const;
    int LineFeed() const { return G2D_FontGetLineFeed(&mainFont_); }
    int PlainPitch(const CRubi* rubi) const;

    // In the current colour. Answers the glyph's width.
    int DrawGlyph(Point2D at, CharCode code, Screen screen, FontSize size = FontSize::Main);
    int CenteredLineWidth(std::string_view line, const TextBlock& block) const;
    enum class Anchor { FirstLine, Middle };
    void DrawBlock(std::string_view text, TextBlock block, Anchor anchor);

    G2dFont mainFont_;
    G2dFont questionFont_;
    G2dFont rubyFont_;
    G2dCharCanvas mainCanvas_;
    G2dCharCanvas subCanvas_;
    std::array<Rgb555, 256> palette_{};
};

extern FontObject font;
