#include "src/script/script_run.h"

#include "src/common.h"
#include "src/script/script.h"

std::array<Handler, kLastOpcode + 1> handlerTable{};

namespace {

// Commands within commands, over all runs: loops, conditions and scripts that run scripts.
constexpr int kMaxDepth = 200;
int depth = 0;

// The limit was reached, and every run but the outermost gives up. Were only the innermost to end, a script
// that runs itself twice would take for ever.
bool unwinding = false;

// No frame passes in a dry run, so a loop that waits for the player would never end there. This is more
// jumps than fit into a script file.
constexpr int kMaxDryRunJumps = 100000;

}  // namespace

ScriptRun::ScriptRun(std::span<const uint8_t> stream, MasterObject& target)
    : reader_(stream),
      scriptLength_(static_cast<int>(stream.size())),
      target_(target),
      outermost_(depth == 0) {}

void ScriptRun::Run() {
    while (GetNextData() && lastTokenType != Token::End && !LastWasCommand(kOpcodeExitScript)) Dispatch();
}

void ScriptRun::HandOver(const std::unique_ptr<MasterObject>& owner) {
    handedTo_ = &owner;
    while (GetNextData() && lastTokenType != Token::End) Dispatch();
    End();
}

MasterObject& ScriptRun::Target() {
    if (!handedTo_) return target_;
    return *handedTo_ ? **handedTo_ : nobody_;
}

bool ScriptRun::Dispatch() {
    if (lastTokenType != Token::Command || !IsIndex(lastOpcode, handlerTable)) return false;
    const Handler handler = handlerTable[lastOpcode];
    if (!handler) return false;

    if (depth < kMaxDepth) {
        const ScopedValue deeper(depth, depth + 1);
        handler(*this);
    } else {
        unwinding = true;
        End();
    }
    if (outermost_) unwinding = false;
    if (unwinding) End();
    return true;
}

bool ScriptRun::GetNextData() {
    if (ended_) return false;
    lastTokenType = Token{reader_.U16()};
    if (!ReadPayload() || !reader_.Ok()) End();
    return !ended_;
}

bool ScriptRun::ReadPayload() {
    switch (lastTokenType) {
        case Token::Command: lastOpcode = reader_.U16(); return true;
        case Token::Integer: intArg = reader_.I32(); return true;
        case Token::Float: floatArg = reader_.F32(); return true;
        case Token::String: return ReadString(stringArg);
        case Token::SecondString: return ReadString(stringArg2);
        case Token::Jump:
        case Token::LoopJump: jumpOffset = reader_.I32(); return true;
        default: return lastTokenType <= Token::End;
    }
}

bool ScriptRun::ReadString(std::string_view& text) {
    const size_t size = reader_.U16();
    text = reader_.Text(size);
    return size <= kMaxStringToken;
}

bool ScriptRun::NextIs(Token type) const {
    ByteReader ahead = reader_;
    return Token{ahead.U16()} == type && ahead.Ok();
}

void ScriptRun::JumpTo(int offset) {
    const bool stuck = isQuestionCheck && ++dryRunJumps_ > kMaxDryRunJumps;
    if (Contains(offset) && !stuck) {
        reader_.Seek(offset);
    } else {
        End();
    }
}
