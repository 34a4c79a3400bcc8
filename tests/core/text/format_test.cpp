/*
 * Checks the printf-like formatter, the Korean particle codes that go with it, and the UTF-8
 * helpers below them. Arguments are inserted without being scanned again, output is cut between
 * whole characters, and whatever cannot be formatted is copied as it stands.
 */
#include "src/text/format.h"

#include <climits>

#include "src/text/utf8.h"
#include "tests/core/core_test.h"

namespace {

std::string Both(std::string_view format, FormatArguments arguments) {
    FixedText<128> text(format);
    // The same buffer is format and destination, so each case also checks formatting in place.
    ReplaceJoshiAndText(text, text, arguments);
    return text.c_str();
}

TEST(FormatTest, KnowsNumbersTextsFlagsAndWidths) {
    EXPECT_EQ(Both("%d %i %s 5%%", {1, INT_MIN, "x"}), "1 -2147483648 x 5%");
    EXPECT_EQ(Both("%03d|%04d|%3d|%-3d|%+d|% d", {7, -7, 7, 7, 7, 7}), "007|-007|  7|7  |+7| 7");
    EXPECT_EQ(Both("%4s|%-4s|", {"ab", "ab"}), "  ab|ab  |");
}

TEST(FormatTest, KeepsWhatItCannotFormat) {
    for (const char* format : {"%n%x%f%ld%.3d", "%s", "100%", "%-", "%09"}) {
        EXPECT_EQ(Both(format, {1}), format);
    }
    // A code of the wrong type does not use up the argument: "a" passes over %d and goes to the
    // first %s.
    EXPECT_EQ(Both("%d %s %s", {"a"}), "%d a %s");
    EXPECT_EQ(Both("%s %d", {"50%d %s %%", 3}), "50%d %s %% 3");
}

TEST(FormatTest, StaysWithinItsDestination) {
    // Five bytes of room hold one character of three. Output ends at the cut, although the "!"
    // would still fit.
    EXPECT_EQ(Format<6>("%s!", "あい").view(), "あ");
    EXPECT_EQ(Format<4>("%99999999999999d", 1).view(), "   ");
    FixedText<16> text("name");
    ReplaceText(text, "<%s%s>", {text.view(), text.view()});
    EXPECT_EQ(text.view(), "<namename>");
}

TEST(FormatTest, KoreanParticlesSuitTheWordBefore) {
    EXPECT_EQ(Both("%s#1", {"책"}), "책#1");
    OS_SetLanguage(kKorean);
    EXPECT_EQ(Both("%s#1 %s#1", {"사과", "책"}), "사과를 책을");
    // The particle follows the last letter or digit before it, looking past full-width
    // punctuation.
    EXPECT_EQ(Both("%d %s#0 %s#0", {2, "사과！", "책？"}), "2 사과！가 책？이");
    EXPECT_EQ(Both("%s#1 %s#1 #R", {"3", "20"}), "3을 20를 #R");
    EXPECT_EQ(Both("%s#0", {"#1%s과"}), "#1%s과가");
}

TEST(FormatTest, FullWidthNumbersHaveExactlyTheirDigits) {
    FixedText<16> text;
    FormatNumberJP(text, 7, 3);
    EXPECT_EQ(text.view(), "００７");
    // With too many digits, the lowest ones are kept.
    FormatNumberJP(text, 1290, 3);
    EXPECT_EQ(text.view(), "２９０");
}

TEST(Utf8Test, ReadsWholeAndBrokenCharacters) {
    const struct {
        std::string_view text;
        CharCode code;
        int unit;
    } cases[] = {{"A", 0x41, 0x41},      {"é", 0xC3A9, 0xE9},       {"・", 0xE383BB, 0x30FB},
                 {"😀", 0xF09F9880, '?'}, {"\xF0\x9F", 0xF09F, '?'}, {"\xE3", 0xE3, 0xE3}};
    for (const auto& [text, code, unit] : cases) {
        EXPECT_EQ(ltGetCodeSize(text), GetStrLength(text));
        EXPECT_EQ(ltGetCode(text), code);
        EXPECT_EQ(ltGetCodeUTF16(text), unit);
        EXPECT_EQ(ltSetCode(code).view(), text);
    }
    // Positions count characters, not bytes, and start at 1, which leaves 0 for not found.
    EXPECT_EQ(ltCharaSearch("あé@", '@'), 3);
    EXPECT_EQ(ltCharaSearch("あé", '@'), 0);
}

}  // namespace
