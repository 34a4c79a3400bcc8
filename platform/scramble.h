#pragma once

#include <cstdint>
#include <span>

// The byte stream that the data pack and the save blocks are XORed with. Applying it twice restores the
// bytes. It keeps casual eyes out; it is no cipher.
class ScrambleStream {
public:
    constexpr explicit ScrambleStream(uint32_t seed = 0) : state_(seed) {}

    // Scrambles or unscrambles in place, going on from where the last call ended.
    constexpr void Apply(std::span<uint8_t> bytes) {
        uint32_t state = state_;
        for (uint8_t& byte : bytes) {
            state = state * kMultiplier + kIncrement;
            byte ^= static_cast<uint8_t>(state >> 24);
        }
        state_ = state;
    }

private:
    static constexpr uint32_t kMultiplier = 1664525;
    static constexpr uint32_t kIncrement = 1013904223;

    uint32_t state_;
};

// A part of the data pack is scrambled from this seed plus its offset in the file.
inline constexpr uint32_t kPackScrambleSeed = 0x44505443;
