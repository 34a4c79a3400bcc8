#pragma once

#include <charconv>
#include <optional>
#include <string_view>

// Nothing unless the whole text is a decimal number that fits.
template <typename Integer>
std::optional<Integer> ParseNumber(std::string_view text) {
    Integer value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}
