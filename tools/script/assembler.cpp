/*
 * Translates script lines into a stream of 16-bit tokens with their operands, in a single pass.
 * Each opened block writes a jump with an empty target and goes on a stack; closing it fills in
 * the target. Targets count from the start of the stream, not of the file, which has a length
 * field in front. AddLine must see the lines in order, and Finish comes last.
 */
#include "tools/script/assembler.h"

#include <cmath>
#include <limits>

#include "tools/bytes.h"
#include "tools/formats/limits.h"
#include "tools/script/commands.h"
#include "tools/source/expression.h"
#include "tools/source/series.h"

namespace {

// The position in this list is the number written to the stream, so adding or moving an entry
// inside it changes the output.
enum class Token : uint16_t {
    Command,
    Integer,
    Float,
    String,
    SecondString,
    Marker,
    Jump,
    LoopJump,
    Not,
    And,
    Or,
    Break,
    End,
};

constexpr size_t kLengthFieldSize = sizeof(uint32_t);
// Leaves room for the length field and the final End token, so a stream that passes the check in
// AddLine still fits once Finish has completed it.
constexpr size_t kMaxStreamSize = kMaxLoadedFileSize - kLengthFieldSize - sizeof(Token::End);

class Assembler {
public:
    void AddLine(Words& line) {
        if (line.Accept("if")) {
            OpenConditional(BlockKind::If, "IF", line);
        } else if (line.Accept("elseif")) {
            // The clause before is closed first, so its jump lands on the command of the new one.
            // Each clause thus replaces its predecessor on the stack, and one "end" closes the
            // whole chain.
            CloseClause(line.Where());
            OpenConditional(BlockKind::If, "ELSEIF", line);
        } else if (line.Accept("else")) {
            CloseClause(line.Where());
            Opcode("ELSE");
            // The kind Else makes CloseClause refuse a further "else" or "elseif".
            Open(BlockKind::Else, line.Where());
        } else if (line.Accept("while")) {
            OpenConditional(BlockKind::Loop, "WHILE", line);
        } else if (line.Accept("loop")) {
            Opcode("Loop");
            Integer(line.TakeInteger("the count"));
            Open(BlockKind::Loop, line.Where());
        } else if (line.Accept("break")) {
            Break(line.Where());
        } else if (line.Accept("end")) {
            CloseBlock(line.Where());
        } else {
            Command(line);
        }
        line.End();
        if (stream_.Size() > kMaxStreamSize) Fail(line.Where(), "the script is too long for the engine");
    }

    Bytes Finish() {
        if (!blocks_.empty()) Fail(blocks_.back().where, "this block has no \"end\"");
        Emit(Token::End);
        ByteWriter file;
        // The length includes the End token but not itself: an empty script has length 2 and makes
        // a file of 6 bytes.
        file.U32(Here());
        file.Append(stream_.Take());
        return file.Take();
    }

private:
    enum class BlockKind { If, Else, Loop };

    struct Block {
        BlockKind kind = BlockKind::If;
        Location where;
        uint32_t body = 0;  // The jump to the block's end lies just before.
    };

    uint32_t Here() const { return static_cast<uint32_t>(stream_.Size()); }
    void Emit(Token token) { stream_.U16(static_cast<uint16_t>(token)); }

    // The name must be in the command table, since the result is used without a check. Command
    // looks its names up first; the other callers pass fixed ones.
    void Opcode(std::string_view name) {
        Emit(Token::Command);
        stream_.U16(FindScriptCommand(name)->opcode);
    }

    void Integer(int value) {
        Emit(Token::Integer);
        stream_.I32(value);
    }

    // For an ELSE at offset 40, the command takes 40 to 43, the Jump token 44 and 45, and the
    // target 46 to 49. The body is then 50, and LandJump finds the target again at 50 - 4.
    void Open(BlockKind kind, const Location& where) {
        Emit(Token::Jump);
        stream_.U32(0);
        blocks_.push_back({kind, where, Here()});
    }

    void OpenConditional(BlockKind kind, std::string_view command, Words& line) {
        Opcode(command);
        Condition(line);
        Open(kind, line.Where());
    }

    void LandJump() {
        stream_.PatchU32(blocks_.back().body - sizeof(uint32_t), Here());
        blocks_.pop_back();
    }

    void CloseClause(const Location& where) {
        if (blocks_.empty() || blocks_.back().kind != BlockKind::If) Fail(where, "no \"if\" is open here");
        // A false inner `if` that landed on this clause would take it for its own.
        if (lastBlockEnd_ == Here()) Emit(Token::Marker);
        LandJump();
    }

    void CloseBlock(const Location& where) {
        if (blocks_.empty()) Fail(where, "\"end\" without a block");
        if (blocks_.back().kind == BlockKind::Loop) {
            // The engine does not act on a token that reaches the loop's end, so the last one is a dummy.
            Emit(Token::LoopJump);
            // Has to be written before LandJump, which drops the block and sets its forward jump
            // to just past this target. It leads to the body, behind the condition or count.
            stream_.U32(blocks_.back().body);
        }
        LandJump();
        lastBlockEnd_ = Here();
    }

    // Looks through all open blocks, since a "break" mostly stands in an "if" inside the loop. The
    // token carries no target.
    void Break(const Location& where) {
        for (const Block& block : blocks_) {
            if (block.kind == BlockKind::Loop) return Emit(Token::Break);
        }
        Fail(where, "\"break\" outside a loop");
    }

    // Terms are written in the order given, without precedence. Not is emitted once, yet "not"
    // must be repeated in the source: "A and not B and not C" becomes A And Not B And C, while
    // "not A and B" fails.
    void Condition(Words& line) {
        for (bool inverted = false;;) {
            if (line.Accept("not")) {
                if (!inverted) Emit(Token::Not);
                inverted = true;
            } else if (inverted) {
                Fail(line.Where(), "\"not\" holds for all later terms: put the terms without it first");
            }
            Command(line);
            if (line.Accept("and")) {
                Emit(Token::And);
            } else if (line.Accept("or")) {
                Emit(Token::Or);
            } else {
                return;
            }
        }
    }

    void Command(Words& line) {
        const std::string name = line.Take("command");
        const ScriptCommand* command = FindScriptCommand(name);
        if (!command) Fail(line.Where(), "unknown command " + Quoted(name));
        // Such a command needs a jump after it and an entry on the stack, which only the
        // lower-case forms provide.
        if (command->OpensBlock()) Fail(line.Where(), "write " + name + " in lower case");
        Opcode(name);

        int number = 0;
        for (const ScriptArgument& argument : command->Arguments()) {
            // The first optional argument without a number ends the list, which leaves a following
            // "and" or "or" to Condition.
            if (argument.optional && !ParseNumber(line.Peek())) return;
            const std::string what = "argument " + std::to_string(++number) + " of " + name + "(" +
                                     std::string(command->signature) + ")";
            Argument(argument, what, line);
        }
    }

    // The type of an argument that may be written in several ways.
    static ArgumentType WrittenType(ArgumentType type, const Words& line) {
        if (type == ArgumentType::Bool) return line.NextIsQuoted() ? ArgumentType::Text : ArgumentType::Flag;
        if (type != ArgumentType::Any) return type;
        if (line.NextIsQuoted() || !ParseNumber(line.Peek())) return ArgumentType::Text;
        return ParseInteger(line.Peek()) ? ArgumentType::Int : ArgumentType::Float;
    }

    void Argument(const ScriptArgument& argument, const std::string& what, Words& line) {
        switch (WrittenType(argument.type, line)) {
            case ArgumentType::Float: return Float(what, line);
            case ArgumentType::Text: return String(what, argument.maxLength, line);
            case ArgumentType::Flag:
                if (line.Accept("true")) return Integer(1);
                if (line.Accept("false")) return Integer(0);
                // A flag may also be written as an integer.
                [[fallthrough]];
            default: return Integer(line.TakeInteger(what));
        }
    }

    void Float(const std::string& what, Words& line) {
        const double value = line.TakeNumber(what);
        // Converting a double beyond the range of float is undefined, so it is refused first.
        if (std::abs(value) > std::numeric_limits<float>::max()) Fail(line.Where(), what + " is too large");
        Emit(Token::Float);
        stream_.F32(static_cast<float>(value));
    }

    void String(const std::string& what, size_t maxLength, Words& line) {
        const std::string text = line.Take(what);
        if (text.size() > maxLength) {
            Fail(line.Where(), what + " is longer than " + std::to_string(maxLength) + " bytes");
        }
        Emit(Token::String);
        // The length is one more than the text's, so "abc" is written with 4. The limit above is
        // checked without that extra byte.
        stream_.U16(static_cast<uint16_t>(text.size() + 1));
        stream_.Text(text, text.size() + 1);
    }

    ByteWriter stream_;
    // The innermost block is last.
    std::vector<Block> blocks_;
    // Where the stream stood after the latest "end". The initial 0 cannot match in CloseClause, as
    // an open block has already written tokens.
    uint32_t lastBlockEnd_ = 0;
};

}  // namespace

std::vector<uint8_t> AssembleScript(std::string_view source, std::string_view fileName) {
    return AssembleScript(ExpandToWords(SplitLines(source, fileName), Scope()));
}

// Takes the lines by value because assembling uses up their words.
std::vector<uint8_t> AssembleScript(std::vector<Words> lines) {
    Assembler assembler;
    for (Words& line : lines) assembler.AddLine(line);
    return assembler.Finish();
}
