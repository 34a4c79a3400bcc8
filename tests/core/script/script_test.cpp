#include "src/script/script.h"

#include <algorithm>
#include <random>
#include <ranges>

#include "src/script/script_run.h"
#include "src/state/system_data.h"
#include "tests/core/script/token_stream.h"
#include "tests/harness/harness.h"

namespace {

constexpr std::string_view kScript = "/script/test.gds";

// AddHint leaves its number as a trace; LoadBabaData runs another script.
struct Tracer : MasterObject {
    void AddHint(int number) override { trace += std::to_string(number); }
    void SetDrawInputBG(Text name) override { trace += name; }
    void LoadBabaData() override { RunScript("/script/inner.gds", *this); }

    std::string trace;
};

struct Stream : TokenStream {
    // 10 bytes.
    Stream&& Say(int number) && {
        Command("AddHint").Int(number);
        return std::move(*this);
    }
    Stream&& Then(const TokenStream& more) && {
        bytes.insert(bytes.end(), more.bytes.begin(), more.bytes.end());
        return std::move(*this);
    }
};
using T = TokenStream;

class ScriptTest : public testing::Test {
protected:
    // Semicolons stand for line breaks.
    void Write(std::string_view path, std::string source) {
        std::ranges::replace(source, ';', '\n');
        game_.WriteScript(path, source);
    }

    std::string RunFile() {
        Tracer tracer;
        game_.Run([&] { RunScript(kScript, tracer); });
        return tracer.trace;
    }

    std::string Run(const std::string& source) {
        Write(kScript, source);
        return RunFile();
    }

    std::string Run(const TokenStream& stream) {
        Tracer tracer;
        game_.Run([&] { ScriptRun(stream.bytes, tracer).Run(); });
        return tracer.trace;
    }

    Harness game_{{.data = HarnessOptions::Data::None}};
};

TEST_F(ScriptTest, FollowsBranchesAndLoops) {
    const std::pair<std::string, std::string> cases[] = {
        {"if TRUE; AddHint 1; elseif TRUE; AddHint 2; else; AddHint 3; end; AddHint 4", "14"},
        {"if FALSE; AddHint 1; elseif FALSE; AddHint 2; elseif TRUE; AddHint 3; else; AddHint 4; end", "3"},
        {"if FALSE; AddHint 1; elseif FALSE; AddHint 2; else; AddHint 3; end; AddHint 4", "34"},
        {"if FALSE; AddHint 1; end; AddHint 2", "2"},
        {"if TRUE or FALSE and FALSE; AddHint 1; end", ""},
        {"if FALSE and FALSE or TRUE; AddHint 1; end", "1"},
        {"if not FALSE and not FALSE; AddHint 1; end", "1"},
        {"if not FALSE and not TRUE; AddHint 1; end", ""},
        {"loop 3; AddHint 1; end; AddHint 2", "1112"},
        {"loop 0; AddHint 1; end; AddHint 2", "12"},
        {"loop 2; loop 2; AddHint 1; end; AddHint 2; end", "112112"},
        {"loop 2; loop 9; AddHint 1; break; end; AddHint 2; end", "1212"},
        {"loop -1; AddHint 1; if BitFlag 1; break; end; SetBitFlag 1 true; end; AddHint 2", "112"},
        {"while not BitFlag 3; if BitFlag 2; SetBitFlag 3 true; end; SetBitFlag 2 true; AddHint 1; end",
         "11"},
        {"while FALSE; AddHint 1; end; AddHint 2", "2"},
        {"AddHint 1; ExitScript; AddHint 2", "1"},
        {"loop 2; while TRUE; AddHint 1; ExitScript; end; AddHint 2; end; AddHint 3", "1"},
    };
    for (const auto& [source, trace] : cases) EXPECT_EQ(Run(source), trace) << source;
}

TEST_F(ScriptTest, KeepsTheFinePointsOfTheFormat) {
    const auto loop = [](int count, int end) {
        return Stream().Then(T().Command("Loop").Int(count).Jump(end));
    };

    // NOT holds to the end of its condition.
    EXPECT_EQ(Run(Stream()
                      .Then(T().Command("IF").Bare(Token::Not).Command("FALSE").Bare(Token::And))
                      .Then(T().Command("FALSE").Jump(32))
                      .Say(1)),
              "1");
    // The flag starts false, and an unknown command is no term.
    EXPECT_EQ(Run(Stream().Then(T().Command("IF").Command("NewShape").Jump(24)).Say(1).Say(2)), "2");
    EXPECT_EQ(
        Run(Stream().Then(T().Command("IF").Bare(Token::Not).Opcode(265).Opcode(0).Jump(30)).Say(1).Say(2)),
        "2");
    EXPECT_EQ(Run(Stream().Then(T().Command("IF").Command("ExitScript").Jump(24)).Say(1).Say(2)), "");
    // Stray tokens are passed over; END is not.
    EXPECT_EQ(Run(Stream().Then(T().Opcode(265).Int(7).Opcode(0).Bare(Token::Break).Jump(999)).Say(1)), "1");
    EXPECT_EQ(Run(Stream().Say(1).Then(T().Bare(Token::End)).Say(2)), "1");
    // In a body, END leaves only the loop, and a command that reaches the loop's end does not run.
    EXPECT_EQ(Run(loop(3, 38).Say(1).Then(T().Bare(Token::End)).Say(2)), "12");
    EXPECT_EQ(Run(loop(2, 30).Say(1).Then(T().Command("ExitScript")).Say(2)), "112");
    // An argument of the wrong type is what the register held.
    EXPECT_EQ(Run(Stream().Say(5).Then(T().Command("AddHint").Float(1))), "55");
    // A text needs no terminator, and ends at the first.
    EXPECT_EQ(Run(T().Command("SetDrawInputBG").String("ab").Command("SetDrawInputBG").String({"c\0d", 3})),
              "abc");
}

TEST_F(ScriptTest, WhateverIsMalformedEndsTheRun) {
    const TokenStream faults[] = {
        T().Raw(13, 2),
        T().Command("SetDrawInputBG").String(std::string(2049, 'x')),
        T().Command("SetDrawInputBG").Bare(Token::String).Raw(500, 2),
        T().Command("IF").Command("FALSE").Jump(9999),
        T().Command("IF").Command("FALSE").Jump(-4),
        T().Command("ELSE").Jump(9999),
        T().Command("WHILE").Command("TRUE").Jump(9999),
        T().Command("Loop").Int(-1).Jump(-1),
        T().Command("Loop").Int(2),
    };
    for (const TokenStream& fault : faults) {
        EXPECT_EQ(Run(Stream().Say(1).Then(fault).Say(2)), "1") << &fault - faults;
    }
    for (size_t size = 10; size < 20; ++size) {
        Stream cut = Stream().Say(1).Say(2);
        cut.bytes.resize(size);
        EXPECT_EQ(Run(cut), "1") << size;
    }
}

TEST_F(ScriptTest, AMissingFileOrAWrongLengthIsAnEmptyScript) {
    EXPECT_EQ(RunFile(), "");
    for (const uint32_t length : {10u, 11u, 0xFFFFFFFFu}) {
        game_.WriteFile(kScript, Stream().Then(T().Raw(length, 4)).Say(1).bytes);
        EXPECT_EQ(RunFile(), length == 10 ? "1" : "");
    }
}

TEST_F(ScriptTest, AnInnerScriptLeavesTheOuterRunAlone) {
    Write("/script/inner.gds", "loop 2; AddHint 0; end; ExitScript");
    EXPECT_EQ(Run("loop 2; LoadBabaData; AddHint 1; end; if TRUE; ExitScript; end; AddHint 2"), "001001");
}

TEST_F(ScriptTest, AHandOverRunsToTheEndOfAStreamWithoutEnd) {
    Tracer first;
    auto second = std::make_unique<Tracer>();
    const std::string& trace = second->trace;
    const std::unique_ptr<MasterObject> owner = std::move(second);
    const Stream stream = Stream().Say(1).Then(T().Command("ExitScript")).Say(2);
    ScriptRun(stream.bytes, first).HandOver(owner);
    EXPECT_EQ(first.trace, "");
    EXPECT_EQ(trace, "12");
}

TEST_F(ScriptTest, NestingHasALimit) {
    TokenStream conditions;
    for (int i = 0; i < 80000; ++i) conditions.Command("IF");
    EXPECT_EQ(Run(Stream().Say(1).Then(conditions).Say(2)), "1");

    Write("/script/inner.gds", "LoadBabaData; LoadBabaData; AddHint 0");
    EXPECT_EQ(Run("LoadBabaData; AddHint 1"), "1");

    std::string nested = "AddHint 1";
    for (int i = 0; i < 50; ++i) nested = "loop 1;" + nested + ";end";
    EXPECT_EQ(Run(nested), "1");
}

// Where a stream has an END of its own, it carries this behind it. The random streams hold texts of x only.
constexpr std::string_view kBehindTheEnd = "behind the end";

struct Witness : MasterObject {
    void SetDrawInputBG(Text name) override { ranBehindTheEnd |= name == kBehindTheEnd; }

    bool ranBehindTheEnd = false;
};

// A dry run, so that nothing waits; without backward jumps or loops, so that every stream ends.
TEST_F(ScriptTest, RandomStreamsAreRunToAnEnd) {
    std::mt19937 random(1);
    const int loop = FindScriptCommand("Loop")->opcode;
    const int whileLoop = FindScriptCommand("WHILE")->opcode;
    // So many END tokens that whatever command the random tokens end in, one of them is read as a token of
    // its own and not as an argument.
    const size_t ends =
        1 + std::ranges::max(kScriptCommands | std::views::transform([](const ScriptCommand& command) {
                                 return command.Arguments().size();
                             }));
    isQuestionCheck = true;
    int stoppedAtAnEnd = 0;
    for (int round = 0; round < 2000; ++round) {
        TokenStream stream;
        for (int token = 0; token < 40; ++token) {
            const int opcode = static_cast<int>(random() % 270);
            switch (random() % 6) {
                case 0: stream.Int(static_cast<int>(random())); break;
                case 1: stream.Int(static_cast<int>(random() % 600) - 100); break;
                case 2: stream.String(std::string(random() % 40, 'x')); break;
                case 3:  // Not, And, Or, Break or End
                    stream.Bare(static_cast<Token>(static_cast<int>(Token::Not) + random() % 5));
                    break;
                default: stream.Opcode(opcode == loop || opcode == whileLoop ? 0 : opcode);
            }
        }
        // Cut within its last token, or ended by END and a command that must not run.
        const auto cut = static_cast<size_t>(random() % 4);
        if (cut > 0) {
            stream.bytes.resize(stream.bytes.size() - cut);
        } else {
            for (size_t end = 0; end < ends; ++end) stream.Bare(Token::End);
            stream.Command("SetDrawInputBG").String(kBehindTheEnd);
        }
        Witness witness;
        ScriptRun run(stream.bytes, witness);
        run.jumpOffset = -1;
        run.Run();
        const bool atAnEnd = run.lastTokenType == Token::End;
        ASSERT_TRUE(run.Ended() || run.LastWasCommand(kOpcodeExitScript) || atAnEnd) << round;
        ASSERT_FALSE(witness.ranBehindTheEnd) << round;
        stoppedAtAnEnd += atAnEnd;
    }
    EXPECT_GT(stoppedAtAnEnd, 0);
}

}  // namespace
