#pragma once

#include <array>
#include <cstdint>

// N flags, laid out as a save holds them. Any other number reads as false and cannot be set.
template <int N>
struct BitSet {
    constexpr bool Test(int n) const { return n >= 0 && n < N && (bytes[n / 8] >> n % 8 & 1); }

    constexpr void Set(int n, bool on = true) {
        if (n < 0 || n >= N) return;
        const int bit = 1 << n % 8;
        bytes[n / 8] = static_cast<uint8_t>(on ? bytes[n / 8] | bit : bytes[n / 8] & ~bit);
    }

    constexpr bool Any() const { return *this != BitSet{}; }
    constexpr bool operator==(const BitSet&) const = default;

    std::array<uint8_t, N / 8> bytes{};
};
