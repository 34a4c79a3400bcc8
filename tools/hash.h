#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A 64-bit FNV-1a hash as text: enough to tell that something has changed, and nothing more.
inline std::string HashOf(std::string_view content) {
    uint64_t hash = 0xCBF29CE484222325;
    for (const unsigned char byte : content) hash = (hash ^ byte) * 0x100000001B3;
    return std::to_string(hash);
}
