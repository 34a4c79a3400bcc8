/*
 * Builds the bytes of a script token by token: a two-byte type, then the payload, low byte first.
 * Every call appends to the same vector and returns the stream, so calls can be chained. Nothing
 * checks that the tokens fit together.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "src/script/token.h"
#include "tools/script/commands.h"

// Builds streams that the assembler would refuse.
struct TokenStream {
    TokenStream& Raw(uint32_t value, int size) {
        // Raw(500, 2) appends 0xF4, 0x01. The size must not exceed 4, as a wider shift of 32 bits
        // is undefined.
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> 8 * i));
        return *this;
    }
    TokenStream& Bare(Token type) { return Raw(static_cast<uint16_t>(type), 2); }
    TokenStream& Opcode(int opcode) { return Bare(Token::Command).Raw(opcode, 2); }
    TokenStream& Command(std::string_view name) { return Opcode(FindScriptCommand(name)->opcode); }
    TokenStream& Int(int value) { return Bare(Token::Integer).Raw(value, 4); }
    TokenStream& Float(float value) { return Bare(Token::Float).Raw(std::bit_cast<uint32_t>(value), 4); }
    TokenStream& Jump(int offset) { return Bare(Token::Jump).Raw(offset, 4); }
    // Adds no terminator.
    TokenStream& String(std::string_view text) {
        Bare(Token::String).Raw(static_cast<uint32_t>(text.size()), 2);
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }

    std::vector<uint8_t> bytes;
};
