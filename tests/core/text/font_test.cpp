/*
 * Draws texts with a small made-up font and compares where each character lands on the canvas.
 * Ruby text takes two steps: SetRubi strips the reading groups from the text and remembers them in
 * the CRubi object, and the drawing call then needs both the stripped text and that object.
 * Typed-out texts are drawn by calling again with a range that moves on by one byte, so control
 * codes must not act a second time. Line breaking and line height depend on the language, which
 * some tests switch midway.
 */
#include <random>

#include "src/text/utf8.h"
#include "tests/core/core_test.h"
#include "tests/harness/test_font.h"

namespace {

// At 30 pixels, letters are 12 wide, ideographs and kana 30, and "&" nothing.
class FontTest : public CoreTest {
protected:
    FontTest() {
        std::vector<TestGlyph> glyphs = {{u'&', 0}};
        for (const char16_t code : std::u16string_view(u" ?#@Rabcdx")) glyphs.push_back({code, 12});
        for (const char16_t code : std::u16string_view(u"漢字かんじる")) glyphs.push_back({code, 30});
        // The font file must be in place before G2D_LoadFont reads it.
        game.WriteFile("/font/font.dat", TestFont(glyphs));
        G2D_LoadFont();
    }

    // Takes every character off a canvas, as "a10,20 b22,20".
    static std::string Placed(Screen screen = kMainScreen) {
        std::string places;
        for (const CanvasGlyph& glyph : G2D_GetCanvasGlyphs(screen)) {
            if (glyph.text != " ") places += Format(" %s%d,%d", glyph.text.view(), glyph.x, glyph.y).view();
        }
        // Clearing here lets a test call this several times and see just what was drawn since the
        // last call.
        font.ClearFontScreen();
        return places.erase(0, 1);
    }

    static std::string Lines(std::string_view text) {
        std::array<char, 64> buffer{};
        std::string lines;
        for (int count = font.ReplaceString(text, buffer, FontSize::Main); count > 0; --count) {
            // ReplaceString stores its lines back to back, each with a terminator. The '|' takes
            // the place of that terminator, so lines.size() is always the offset of the next line
            // in the buffer.
            lines += std::string(&buffer[lines.size()]) + '|';
        }
        return lines;
    }

    std::string Expand(std::string_view text) {
        FixedText<64> expanded;
        rubi.SetRubi(text, expanded);
        return expanded.c_str();
    }

    CRubi rubi;
};

TEST_F(FontTest, PlainTextHasColorsOnlyWithRuby) {
    // Without a ruby object "#R" is drawn as two characters, while "@l" still starts a new line
    // and "@x" draws nothing.
    font.String({10, 20}, "#R@la@xb");
    EXPECT_EQ(Placed(), "#10,20 R22,20 a10,60 b22,60");

    // The red set by "#r" survives both the unknown "#?" and the line break, until "#X" brings
    // back black.
    font.String({10, 20}, "#ra#?\nb#Xc", &rubi);
    std::vector<Rgb555> colors;
    for (const CanvasGlyph& glyph : G2D_GetCanvasGlyphs(kMainScreen)) colors.push_back(glyph.color);
    EXPECT_THAT(colors, ElementsAre(0x1F, 0x1F, kBlack));
    EXPECT_EQ(Placed(), "a10,20 b10,65 c22,65");
}

TEST_F(FontTest, LinesBreakBeforeTheWordThatWouldNotFit) {
    // Room for five letters of 12. "ab cd" fills it exactly, while in "ab cda" the last word moves
    // down and the space stays behind.
    font.wrapWidth = 60;
    EXPECT_EQ(Lines(""), "|");
    EXPECT_EQ(Lines("ab cd\r\nab cda"), "ab cd|ab |cda|");
    EXPECT_EQ(Lines("abc&dab"), "abc&|dab|");
    EXPECT_EQ(Lines("#Rab @pcd"), "#Rab @pcd|");
    OS_SetLanguage(kChineseMainland);
    EXPECT_EQ(Lines("漢字漢"), "漢字|漢|");
    // Japanese breaks at line feeds alone, even where the text is wider than the limit.
    OS_SetLanguage(kJapanese);
    EXPECT_EQ(Lines("漢字漢\n字"), "漢字漢|字|");
}

TEST_F(FontTest, CenteredForms) {
    // Lines are 41 apart plus the extra 4. The color code has no width, so the first line is 24
    // wide and starts at 100 - 12.
    font.StringCenter("a#Rb\nc", {.x = 100, .y = 50, .extra = 4, .rubi = &rubi});
    EXPECT_EQ(Placed(), "a88,50 b100,50 c94,95");
    font.StringScreenCenter("a\nb", {.x = 100, .y = 50, .size = FontSize::Question, .screen = kSubScreen});
    EXPECT_EQ(Placed(kSubScreen), "a95,30 b95,71");
    // The first line moves up by half of the distance between first and last line: 50 - 82 / 2 is
    // 9.
    font.StringYCenter({100, 50}, "a\nb\nc", 0, nullptr);
    EXPECT_EQ(Placed(), "a100,9 b100,50 c100,91");
    OS_SetLanguage(kKorean);
    // In Korean the question size is as wide as the main one: 12 for a letter instead of 10.
    font.StringCenterLine("ab", {.x = 100, .size = FontSize::Question});
    EXPECT_EQ(Placed(), "a88,0 b100,0");
}

TEST_F(FontTest, OnlyWholeGroupsAreRuby) {
    EXPECT_EQ(Expand("a[漢字/かんじ]b"), "a漢字b");
    // An opening bracket disappears even when its group is incomplete; the rest stays.
    EXPECT_EQ(Expand("[ab]/[c/d"), "ab]/c/d");
    for (const char* kept : {"W[a/b]", "wx[a/b]", "#[a/b]", "&x[a/b]&"}) EXPECT_EQ(Expand(kept), kept);
    // The second "&" closes the first, so the group after it expands. The third has no partner and
    // protects nothing, unlike the pair in the loop above.
    EXPECT_EQ(Expand("&&[a/b]&x[c/d]"), "&&a&xc");
}

TEST_F(FontTest, RubyIsSpreadOverhangsOrIsSqueezed) {
    const auto placed = [&](std::string_view text) {
        font.String({100, 50}, Expand(text), &rubi);
        return Placed();
    };
    // Ruby characters are 15 wide. Three of them share 60 pixels in cells of 20, each centered in
    // its cell: 100 + (20 - 15) / 2 gives 102.
    EXPECT_EQ(placed("[漢字/かんじ]"), "か102,35 ん122,35 漢100,50 じ142,35 字130,50");
    // 45 pixels of ruby over a base of 30 stick out on both sides. When the neighbour has ruby
    // too, as in the next case, they are squeezed into steps of 10 instead.
    EXPECT_EQ(placed("[漢/かんじ]"), "か93,35 ん108,35 じ123,35 漢100,50");
    EXPECT_EQ(placed("[漢/かんじ][字/る]"), "か98,35 ん108,35 じ118,35 漢100,50 る137,35 字130,50");
}

TEST_F(FontTest, PuzzleTextWrapsInItsColumn) {
    font.StringQuestion("ab #Rcd", {.at = {360, 10}});
    EXPECT_EQ(Placed(), "a360,10 b370,10 c360,40 d370,40");
    EXPECT_EQ(font.colorIndex, kTextBlack);
    // The count of 4 covers a, b, the space and c, so d is not drawn. The word still wraps as a
    // whole, since "ab cd" needs 60 of 50 pixels.
    font.StringSub("ab cd", {.at = {0, 10}, .count = 4, .wrap = 50});
    EXPECT_EQ(Placed(kSubScreen), "a0,10 b12,10 c0,50");
    OS_SetLanguage(kJapanese);
    font.StringQuestion("漢字\n漢", {.at = {360, 10}});
    EXPECT_EQ(Placed(), "漢360,10 字390,10 漢360,54");
}

TEST_F(FontTest, ANewPageRemovesTheWholeOldOneOnce) {
    const std::string text = Expand("[漢/か]b\nb@p@c\r\ncd");
    // This character is not part of the page, so "@c" must leave it alone while removing the page
    // with its ruby.
    font.CharacterSub({400, 250}, 'x');
    const int frames = game.Run([&] {
        for (int shown = 0; shown < GetStrLength(text); ++shown) {
            font.StringQuestion(text, {{400, 300}, shown, shown + 1, kSubScreen, false, &rubi, 200});
        }
    });
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(Placed(kSubScreen), "x400,250 c400,300 d410,300");
}

TEST_F(FontTest, TypingBlipsEveryTenCharactersOrBytes) {
    std::string text;
    for (int i = 0; i < 25; ++i) text += "漢";
    // 25 characters of three bytes each: English counts 25 characters and blips twice, Japanese
    // counts 75 bytes and blips seven times.
    for (const auto& [language, blips] : {std::pair{kEnglish, 2}, {kJapanese, 7}}) {
        OS_SetLanguage(language);
        for (int shown = 0; shown < GetStrLength(text); ++shown) {
            font.StringQuestion(text, {.shown = shown, .count = shown + 1, .sound = true});
        }
        EXPECT_EQ(game.TakeSounds(), std::vector<std::string>(blips, "SE_041"));
    }
}

TEST_F(FontTest, TheOpeningActsOnEachCodeOnce) {
    const std::string_view text = "a@3b@Wb@c\ncd";
    const int frames = game.Run([&] {
        for (int shown = 0; shown < GetStrLength(text); ++shown) {
            font.String2(text, {{99, 400}, shown, shown + 1});
        }
    });
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(sound.textSoundId, kSoundTextHigh);
    // The line feed right after "@c" is swallowed, so the new page starts at the original height.
    EXPECT_EQ(Placed(), "c99,400 d111,400");
}

// The texts lie in blocks of their exact size, so that the sanitizer sees any read beyond them.
TEST_F(FontTest, HostileTextsStayInBounds) {
    const std::string_view pieces[] = {"W", "w",  "@",  "#",  "&", "[",    "/",        "]",        "%",
                                       " ", "\n", "@c", "漢", "b", "\xE3", "\xF0\x9F", "[字/かん]"};
    // A fixed seed makes a failing round repeatable.
    std::mt19937 random(1);
    for (int round = 0; round < 400; ++round) {
        std::string built;
        // Four of the rounds build very long texts; the others use up to eight pieces, including
        // none.
        for (int i = round % 100 == 0 ? 3000 : round % 9; i > 0; --i) {
            built += pieces[random() % std::size(pieces)];
        }
        const std::vector<char> block(built.begin(), built.end());
        const std::string_view text(block.data(), block.size());

        // Filled with 'x' so that a terminator found later must have been written by SetRubi.
        std::vector<char> small(1 + random() % 8, 'x');
        rubi.SetRubi(text, small);
        EXPECT_THAT(small, testing::Contains('\0'));
        font.ReplaceString(text, small, FontSize::Main);
        ReplaceJoshiAndText(small, text, {text, 1});
        font.String({}, text, &rubi);
        font.StringScreenCenter(text, {.rubi = &rubi});
        font.StringQuestion(text, {.count = 9999, .rubi = &rubi});
        font.String2(text, {.rubi = &rubi});
        font.StringSub(text, {.rubi = &rubi, .wrap = 50});
        font.ClearFontScreen();
    }
}

TEST_F(FontTest, RubyEndsAt256Characters) {
    std::string text;
    for (int i = 0; i < 300; ++i) text += "[漢/か]";
    rubi.SetRubi(text, TmpStr);
    font.String({}, TmpStr, &rubi);
    // All 300 base characters are drawn, but ruby stops after 256.
    EXPECT_EQ(G2D_GetCanvasGlyphs(kMainScreen).size(), 300u + 256);
}

}  // namespace
