#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

// The standard CRC-32 (reflected, 0 for no bytes), taken sixteen bytes at a step.
class Crc32 {
public:
    // Goes on from where the last call ended.
    void Update(std::span<const uint8_t> bytes) {
        uint32_t crc = state_;
        for (; bytes.size() >= kStep; bytes = bytes.subspan(kStep)) {
            crc = Step(crc, bytes.data(), std::make_index_sequence<kStep - 4>());
        }
        for (const uint8_t byte : bytes) crc = (crc >> 8) ^ kTables[0][(crc ^ byte) & 0xFF];
        state_ = crc;
    }

    uint32_t Value() const { return ~state_; }

private:
    static constexpr uint32_t kPolynomial = 0xEDB88320;
    static constexpr size_t kStep = 16;

    // kTables[n][b] is the remainder of the byte b followed by n zero bytes.
    static constexpr auto kTables = [] {
        std::array<std::array<uint32_t, 256>, kStep> tables{};
        for (uint32_t byte = 0; byte < 256; ++byte) {
            uint32_t crc = byte;
            for (auto& table : tables) {
                for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? kPolynomial : 0);
                table[byte] = crc;
            }
        }
        return tables;
    }();

    // Only the first four bytes depend on the step before, so the processor can run ahead with the others.
    template <size_t... I>
    static uint32_t Step(uint32_t crc, const uint8_t* bytes, std::index_sequence<I...>) {
        const uint32_t tail = (kTables[kStep - 5 - I][bytes[4 + I]] ^ ...);
        crc ^= bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t{bytes[3]} << 24;
        return tail ^ kTables[kStep - 1][crc & 0xFF] ^ kTables[kStep - 2][crc >> 8 & 0xFF] ^
               kTables[kStep - 3][crc >> 16 & 0xFF] ^ kTables[kStep - 4][crc >> 24];
    }

    uint32_t state_ = 0xFFFFFFFF;
};
