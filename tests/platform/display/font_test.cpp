/*
 * Checks how characters and texts are measured and how a canvas keeps its glyphs, with small fonts
 * built in memory. The fixture writes a font file through the harness and loads it, and a case can
 * install another on the way. Widths are given for size 30, so they come out unchanged at that
 * size and are scaled and truncated at others.
 */
#include "platform/display/font.h"

#include <climits>

#include "platform/display/char_canvas.h"
#include "platform/os.h"
#include "tests/harness/harness.h"
#include "tests/harness/test_font.h"

namespace {

// A character code is its UTF-8 bytes read as one number, here E2 80 9C.
constexpr CharCode kOpeningQuote = 0xE2809C;

class FontFile : public testing::Test {
protected:
    FontFile() {
        Install(
            TestFont({{u'?', 7}, {u'A', 20}, {u'é', 15}, {u'°', 30}, {u'“', 30}, {u'”', 28}, {u'あ', 30}}));
    }

    void Install(const std::vector<uint8_t>& file) {
        game.WriteFile("/font/font.dat", file);
        G2D_LoadFont();
    }

    Harness game{{.data = HarnessOptions::Data::None, .boot = false}};
    G2dFont font = {30};
    G2dCharCanvas canvas;
};

TEST_F(FontFile, MeasuresUtf8) {
    // Characters the font lacks take the width of the question mark, so the emoji and A give 7 +
    // 20 = 27. Two é at size 15 give 30 * 15 / 30 = 15, where truncating each would give 14. E3 A9
    // lacks its third byte and, read as a pair, yields E9, the code of é. The last sum stops at
    // INT_MAX instead of overflowing.
    const struct {
        std::string_view text;
        int size, width;
    } cases[] = {
        {"", 30, 0},          {"Aéあ", 30, 65},
        {"éé", 15, 15},  // truncated once, at the end
        {"Z", 30, 7},         {"\U0001F600A", 30, 27},
        {"A\xE9", 30, 35},  // a lone last byte is its own code
        {"\xE3\xA9", 30, 15}, {"AAAA", INT_MAX, INT_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(GL_GetStringWidth(c.text, c.size), c.width) << c.text;

    Install(TestFont({{u'A', 11}}));
    // Without a question mark in the font, missing characters have no width, and only the A
    // counts.
    EXPECT_EQ(GL_GetStringWidth("ZAZ", 30), 11);
}

TEST_F(FontFile, DamagedCountsAsMissingUntilASoundOneArrives) {
    const std::vector<uint8_t> sound = TestFont({{u'A', 20}});
    std::vector<std::vector<uint8_t>> damaged(4, sound);
    damaged[0].resize(11);
    damaged[1].pop_back();
    damaged[2][3] = 0x40;  // a glyph count whose table size wraps in 32 bits
    damaged[3][4] = 0;     // the cell size
    for (const auto& file : damaged) {
        Install(file);
        EXPECT_EQ(GL_GetStringWidth("A", 30), 0);
    }
    // Written without the load that Install does, so measuring alone has to notice the new file.
    game.WriteFile("/font/font.dat", sound);
    EXPECT_EQ(GL_GetStringWidth("A", 30), 20);
}

TEST_F(FontFile, OneCharacterIsAsWideAsItsText) {
    // A font with a question mark, one without, and an empty file, so that each fallback is
    // compared by both ways of measuring.
    for (const auto& file :
         {TestFont({{u'?', 11}, {u'A', 20}}), TestFont({{u'A', 7}}), std::vector<uint8_t>()}) {
        Install(file);
        for (const char character : {'A', '?', 'Z', '\x7F'}) {
            // Size 25 does not divide evenly: a width of 20 becomes 16.
            const G2dFont small = {25};
            EXPECT_EQ(G2D_FontGetCharWidths(&font, character).charWidth,
                      GL_GetStringWidth({&character, 1}, 30));
            EXPECT_EQ(G2D_FontGetCharWidths(&small, character).charWidth,
                      GL_GetStringWidth({&character, 1}, 25));
        }
    }
}

TEST_F(FontFile, FullWidthMarksAreHalvedExceptInJapanese) {
    for (const Language language : {kJapanese, kEnglish}) {
        OS_SetLanguage(language);
        // Only the advance is halved, for the opening quote and the degree sign; the glyph stays
        // 30 wide. The closing quote, at 28, and あ keep their widths in both languages.
        const int halved = language == kJapanese ? 30 : 15;
        EXPECT_EQ(G2D_FontGetCharWidths(&font, kOpeningQuote).glyphWidth, 30);
        EXPECT_EQ(G2D_FontGetCharWidths(&font, kOpeningQuote).charWidth, halved);
        EXPECT_EQ(G2D_FontGetCharWidths(&font, 0xC2B0).charWidth, halved);
        EXPECT_EQ(G2D_FontGetCharWidths(&font, 0xE2809D).charWidth, 28);
        EXPECT_EQ(G2D_FontGetCharWidths(&font, 0xE38182).charWidth, 30);
        EXPECT_EQ(G2D_CharCanvasDrawChar(&canvas, &font, 0, 0, kBlack, kOpeningQuote), 30);
        // Drawing returns the full 30, and the halving shows up here instead: -15 in English, 0 in
        // Japanese.
        EXPECT_EQ(G2D_GetCanvasGlyphs(kMainScreen)[0].adjustX, halved - 30);
    }
}

TEST_F(FontFile, CanvasReplacesByPlaceAndClearsByCentre) {
    const G2dCharCanvas sub = {kSubScreen};
    G2D_CharCanvasDrawChar(&sub, &font, 100, 50, kBlack, '?');
    G2D_CharCanvasDrawChar(&canvas, &font, 100, 50, kBlack, '?');
    G2D_CharCanvasDrawChar(&canvas, &font, 101, 50, kBlack, 0xE38182);
    // Takes the place of the question mark at the same position, but not of its neighbour one
    // pixel on, nor of the one on the sub screen.
    G2D_CharCanvasDrawChar(&canvas, &font, 100, 50, kBlack, 'A');  // its centre is 110, 65
    EXPECT_EQ(game.Text(), "Aあ");

    // Covers x from 100 to 109 and stops just short of the centre. The next area does the same
    // with y, from 55 to 64, and the third has edges that would overflow an int.
    G2D_CharCanvasClearArea(&canvas, {100, 0, 10, 200});
    G2D_CharCanvasClearArea(&canvas, {0, 55, 200, 10});
    G2D_CharCanvasClearArea(&canvas, {INT_MAX, INT_MAX, INT_MAX, INT_MAX});
    EXPECT_EQ(game.Text(), "Aあ");
    // The single pixel at the centre of the A is enough, while あ has its centre at 116, 65.
    G2D_CharCanvasClearArea(&canvas, {110, 65, 1, 1});
    EXPECT_EQ(game.Text(), "あ");

    G2D_CharCanvasClear(&canvas);
    EXPECT_EQ(game.Text() + game.Text(kSubScreen), "?");
    // With no canvas given, the glyph left on the sub screen goes too.
    G2D_CharCanvasClear(nullptr);
    EXPECT_EQ(game.Text(kSubScreen), "");
}

}  // namespace
