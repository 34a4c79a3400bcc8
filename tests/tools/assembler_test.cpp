/*
 * Short scripts are assembled here and the output is checked, once byte by byte and otherwise as a
 * readable listing of tokens with their offsets. The listing makes jump targets easy to compare,
 * since they use the same offsets. Faulty scripts must throw a SourceError whose text is matched
 * in part.
 */
#include "tools/script/assembler.h"

#include <gmock/gmock.h>

#include "platform/byte_reader.h"
#include "tools/bytes.h"
#include "tools/script/commands.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The tokens of a script, each with its offset: "0:IF 4:TRUE 8:jump>14 14:END".
std::string Listing(std::string_view source) {
    // Indexed by token type. The empty names belong to types whose content is printed below
    // instead.
    constexpr const char* kTokenNames[] = {"",      "",    "",    "",   "",      "marker", "jump>",
                                           "back>", "NOT", "AND", "OR", "BREAK", "END"};
    const Bytes file = AssembleScript(source, "test");
    // Skips the length field, so offsets start at 0 with the first token, as jump targets do.
    const auto tokens = std::span(file).subspan(4);
    ByteReader reader(tokens);
    std::string listing;
    while (reader.Remaining() > 0) {
        listing += (listing.empty() ? "" : " ") + std::to_string(reader.Position()) + ":";
        const int type = reader.U16();
        listing += kTokenNames[type];
        // Commands are numbered from 1, the table from 0. A number outside the table throws
        // instead of printing nonsense.
        if (type == 0) listing += kScriptCommands.at(reader.U16() - 1).name;
        if (type == 1 || type == 6 || type == 7) listing += std::to_string(reader.I32());
        // Cuts off the fraction, so 1.5 would be listed as 1f.
        if (type == 2) listing += std::to_string(static_cast<int>(reader.F32())) + "f";
        if (type == 3) listing += Quoted(reader.Text(reader.U16()));
    }
    return listing;
}

// The length of 34 leaves out its own four bytes: 18 for LoadBG with its arguments, 4 for
// WaitPenTouch, 10 for SetMaxDist and 2 for the end. Numbers are stored lowest byte first, and the
// text's length of 4 includes the closing zero. The comment, the blank line and the carriage
// return leave nothing behind.
TEST(Assembler, WritesTheLengthAndEachKindOfArgument) {
    // clang-format off
    const Bytes expected = {
        34, 0, 0, 0,
        0, 0, 11, 0,   3, 0, 4, 0, 'a', ' ', 'b', 0,   1, 0, 254, 255, 255, 255,
        0, 0, 9, 0,
        0, 0, 242, 0,  2, 0, 0, 0, 0xC0, 0x3F,
        12, 0,
    };
    // clang-format on
    EXPECT_EQ(AssembleScript("LoadBG \"a b\" -2 // Why.\n\nWaitPenTouch\r\nSetMaxDist 1.5", "test"),
              expected);
}

// A jump takes six bytes, two for the type and four for the target, so the one at 8 is followed by
// a token at 14. Optional arguments that are left out take no room at all, and a "for" is unrolled
// into one command per value.
TEST(Assembler, LaysOutBlocksAndOptionalArguments) {
    const std::pair<const char*, const char*> kCases[] = {
        {"if TRUE\nFadeIn\nelseif FALSE\nFadeOut\nelse\nWaitInput\nend",
         "0:IF 4:TRUE 8:jump>18 14:FadeIn 18:ELSEIF 22:FALSE 26:jump>36 32:FadeOut 36:ELSE 40:jump>50 "
         "46:WaitInput 50:END"},
        {"if BitFlag 1 or not TRUE and not FALSE\nend",
         "0:IF 4:BitFlag 8:1 14:OR 16:NOT 18:TRUE 22:AND 24:FALSE 28:jump>34 34:END"},
        // A body's last command does not reach the loop's end.
        {"loop 3\nFadeIn\nend", "0:Loop 4:3 10:jump>26 16:FadeIn 20:back>16 26:END"},
        {"while TRUE\nif FALSE\nbreak\nend\nend",
         "0:WHILE 4:TRUE 8:jump>36 14:IF 18:FALSE 22:jump>30 28:BREAK 30:back>14 36:END"},
        // The inner `if` does not land on the outer `else`.
        {"if TRUE\nif FALSE\nend\nelse\nend",
         "0:IF 4:TRUE 8:jump>30 14:IF 18:FALSE 22:jump>28 28:marker 30:ELSE 34:jump>40 40:END"},
        {"AddMatchSolution 1 2 90", "0:AddMatchSolution 4:1 10:2 16:90f 22:END"},
        {"AddMatchSolution 1 2 90 20 10", "0:AddMatchSolution 4:1 10:2 16:90f 22:20f 28:10f 34:END"},
        {"SetBitFlag 1 true\nSetBitFlag 1 \"x\"", "0:SetBitFlag 4:1 10:1 16:SetBitFlag 20:1 26:\"x\" 32:END"},
        {"for n in 1..2: SpriteOn ${n*5}", "0:SpriteOn 4:5 10:SpriteOn 14:10 20:END"},
    };
    for (const auto& [source, listing] : kCases) EXPECT_EQ(Listing(source), listing) << source;
}

// Comment lines count towards the line number, and an unclosed block is reported where it was
// opened. The limits are tested one step beyond: 2147483648 for an int, 30 bytes for a limit of
// 29. The unrolled loop fails by size, at 10 bytes for each of 33000 commands.
TEST(Assembler, ReportsMistakesWithFileAndLine) {
    const std::pair<std::string, const char*> kCases[] = {
        {"FadeIn\n// Note.\nFadeAway", "e1:3: unknown command \"FadeAway\""},
        {"LoadBG a.bgx", "e1:1: missing argument 2 of LoadBG"},
        {"WaitFrame 1 2", "e1:1: unexpected \"2\""},
        {"WaitFrame 1.5", "must be an integer"},
        {"WaitFrame 2147483648", "must be an integer"},
        {"SetMaxDist far", "must be a number"},
        {"SetBitFlag 1 yes", "must be an integer"},
        {"SetGameMode \"Room", "quotation mark is not closed"},
        {"AddSprite 0 0 " + std::string(30, 'a') + " b", "longer than 29 bytes"},
        {"SetAnswer 0 " + std::string(2048, 'a'), "longer than 2047 bytes"},
        {"for n in 1..33000: WaitFrame $n", "too long"},
        {"FadeIn\nif TRUE\nFadeOut", "e1:2: this block has no \"end\""},
        {"end", "without a block"},
        {"if TRUE\nelse\nelse\nend", "e1:3: no \"if\" is open"},
        {"if TRUE\nbreak\nend", "e1:2: \"break\" outside a loop"},
        {"if not TRUE and FALSE\nend", "holds for all later terms"},
        {"if TRUE and\nend", "missing command"},
        {"IF TRUE", "in lower case"},
    };
    for (const auto& [source, message] : kCases) {
        // An ordinary reference, which the lambda can capture even where a compiler does not allow
        // that for a structured binding.
        const std::string& text = source;
        EXPECT_THAT([&] { AssembleScript(text, "e1"); }, ThrowsMessage<SourceError>(HasSubstr(message)));
    }
}

}  // namespace
