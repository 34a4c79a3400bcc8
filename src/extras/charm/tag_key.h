// What the game and the makers of charm tags agree on.
#pragma once

#include <array>
#include <cstdint>
#include <span>

// A tag carries three seed bytes, then the four bytes of its item id, highest first, each plus this key.
constexpr uint8_t CharmTagKey(std::span<const uint8_t, 3> seed) {
    constexpr std::array<uint8_t, 3> kSeedMask = {0x5D, 0xA3, 0x6E};
    constexpr std::array<uint8_t, 24> kBitPlace = {13, 2,  19, 8,  23, 5,  16, 10, 0, 21, 7,  14,
                                                   3,  18, 11, 22, 6,  15, 1,  20, 9, 17, 12, 4};
    uint32_t mixed = 0;
    for (size_t bit = 0; bit < kBitPlace.size(); ++bit) {
        const uint32_t byte = seed[bit / 8] ^ kSeedMask[bit / 8];
        mixed |= (byte >> bit % 8 & 1) << kBitPlace[bit];
    }
    return static_cast<uint8_t>((mixed & 0xFF) * (mixed >> 8 & 0xFF) ^ mixed >> 16);
}
