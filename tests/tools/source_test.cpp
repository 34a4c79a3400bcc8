/*
 * Exercises the source language on its own, without files: values in expressions, loops,
 * conditions and the messages for mistakes. Expand flattens the resulting rows into one string, so
 * each case is a pair of short texts.
 */
#include <gmock/gmock.h>

#include "tools/source/series.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The words of each line, joined by "|", and the lines by " ".
std::string Expand(std::string_view source) {
    Scope scope;
    scope.Set("ink", "#204060");
    // The two accented letters take two bytes each in UTF-8, so a len of 7 shows that characters
    // are counted and not bytes.
    scope.Set("label", "Déjà vu");
    std::string result;
    for (Words& row : ExpandToWords(SplitLines(source, "test"), scope)) {
        if (!result.empty()) result += " ";
        while (!row.Empty()) result.append(row.Take("word")).append(row.Empty() ? "" : "|");
    }
    return result;
}

TEST(Source, SubstitutesValuesAndExpandsSeries) {
    // Among the less obvious cases, a branch that isn't chosen is never worked out, so its 1 / 0
    // does no harm. Angles are in degrees, loop indexes start at 0, and a range that runs
    // backwards is empty. Mixing 20 with ff halfway gives 8f.8, rounded up to 90.
    const std::pair<const char*, const char*> kCases[] = {
        {"$label $$5 \"a \\\"b\\\"\" // Note.", "Déjà vu|$5|a \"b\""},
        {"${1 + 2 * 3 - 4 / 8} ${-(7 % 4)} ${1 / 3 * 3} ${0.1 * 3} ${7:03}", "6.5|-3|1|0.3|007"},
        {"${2 >= 2 && !(1 > 2)} ${label == 'x' || 0} ${0 ? 1 / 0 : 1 ? 'a' : 'b'}", "1|0|a"},
        {"${len(label)} ${pick(1, 'a', 'b')} ${floor(-0.5)} ${sin(180)}", "7|b|-1|0"},
        {"${mix(ink, '#fff', 0.5)}", "#90a0b0"},
        {"for i,word in a \"b: c\" 8..9: $i$word", "0a 1b: c 28 39"},
        {"for a in 1..2:\n  for b in 1..$a: $a$b\n\n  when a == 2:\n    two\nend", "11 21 22 two end"},
        {"for n in 1..0: never", ""},
    };
    for (const auto& [source, result] : kCases) EXPECT_EQ(Expand(source), result) << source;
}

TEST(Source, ReportsMistakes) {
    // A loop's name ends with the loop, so $n on the following line is unknown.
    const std::pair<const char*, const char*> kCases[] = {
        {"a\n$nobody", "test:2: unknown name \"nobody\""},
        {"for n in 1..2: a\n$n", "unknown name \"n\""},
        {"${1 / 0}", "not a number"},
        {"${label + 1}", "is not a number"},
        {"${(1}", "missing \")\""},
        {"${1", "not closed"},
        {"${pick(2, 1, 1)}", "no choice 2"},
        {"${mix(ink, 'red', 1)}", "not a colour"},
        {"for n in 1..x: a", "not a range"},
        {"for n in 1..2 a", "missing \":\""},
    };
    for (const auto& [source, message] : kCases) {
        const char* text = source;
        EXPECT_THAT([&] { Expand(text); }, ThrowsMessage<SourceError>(HasSubstr(message)));
    }
}

}  // namespace
