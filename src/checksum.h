#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

// Fletcher-32 over little-endian 16-bit words. An odd last byte is ignored.
constexpr uint32_t CalculateChecksum(std::span<const uint8_t> bytes) {
    constexpr size_t kWordsPerFold = 360;  // the most that cannot overflow the sums
    const auto fold = [](uint32_t sum) { return (sum & 0xFFFF) + (sum >> 16); };

    uint32_t sum1 = 0xFFFF;
    uint32_t sum2 = 0xFFFF;
    const size_t words = bytes.size() / 2;
    for (size_t block = 0; block < words; block += kWordsPerFold) {
        for (size_t word = block; word < std::min(block + kWordsPerFold, words); ++word) {
            sum1 += bytes[2 * word] | bytes[2 * word + 1] << 8;
            sum2 += sum1;
        }
        sum1 = fold(sum1);
        sum2 = fold(sum2);
    }
    return fold(sum2) << 16 | fold(sum1);
}
