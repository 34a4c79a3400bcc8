// A script is a stream of tokens, each a 16-bit type and its payload.
#pragma once

#include <cstddef>
#include <cstdint>

enum class Token : uint16_t {
    Command,       // 16-bit opcode
    Integer,       // 32 bits
    Float,         // 32 bits
    String,        // 16-bit byte count, then the bytes with their terminator
    SecondString,  // likewise
    Marker,
    Jump,      // 32-bit offset into the stream
    LoopJump,  // likewise, but never followed
    Not,
    And,
    Or,
    Break,
    End,
};

inline constexpr size_t kMaxStringToken = 2048;

// Opcodes run from 1 to this. The interpreter itself knows only the three below.
inline constexpr int kLastOpcode = 264;
inline constexpr int kOpcodeElseIf = 22;
inline constexpr int kOpcodeElse = 23;
inline constexpr int kOpcodeExitScript = 79;
