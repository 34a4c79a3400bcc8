#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/byte_reader.h"
#include "src/script/master_object.h"
#include "src/script/token.h"

class ScriptRun;

// Called behind a command's token. It reads its arguments and leaves the run where the script goes on.
using Handler = void (*)(ScriptRun& run);

// By opcode. Filled once, by SetupScriptCommands.
extern std::array<Handler, kLastOpcode + 1> handlerTable;

// One run of one script. It never leaves its stream: whatever is malformed ends it.
class ScriptRun {
public:
    ScriptRun(std::span<const uint8_t> stream, MasterObject& target);

    // Runs the commands up to the END token, ExitScript or the end of the stream.
    void Run();

    // Runs the rest against whichever object `owner` holds at each command, and ends the run. ExitScript
    // outside a condition or a loop does nothing here.
    void HandOver(const std::unique_ptr<MasterObject>& owner);

    // Reads one token into the registers. Where there is none, the run ends and the answer is false.
    bool GetNextData();
    bool NextIs(Token type) const;
    bool LastWasCommand(int opcode) const { return lastTokenType == Token::Command && lastOpcode == opcode; }

    // Runs the command whose token was read last. False, and nothing done, when that is no known command.
    bool Dispatch();

    int Position() const { return static_cast<int>(reader_.Position()); }
    bool Contains(int offset) const { return offset >= 0 && offset <= scriptLength_; }
    bool AtEnd() const { return Position() == scriptLength_; }
    // An offset outside the stream ends the run. So does a dry run that keeps going round.
    void JumpTo(int offset);

    // For good: nothing is read afterwards, however deep in loops the run is.
    void End() { ended_ = true; }
    bool Ended() const { return ended_; }

    MasterObject& Target();

    // The registers: each holds the last token of its type. The texts lie in the stream.
    Token lastTokenType = Token::Marker;
    int lastOpcode = 0;
    int intArg = 0;
    float floatArg = 0;
    std::string_view stringArg;
    std::string_view stringArg2;
    int jumpOffset = 0;

    // What the last condition command found.
    bool flag = false;

private:
    bool ReadPayload();
    bool ReadString(std::string_view& text);

    ByteReader reader_;
    int scriptLength_ = 0;
    MasterObject& target_;
    const std::unique_ptr<MasterObject>* handedTo_ = nullptr;
    MasterObject nobody_;
    int dryRunJumps_ = 0;
    bool outermost_ = false;
    bool ended_ = false;
};
