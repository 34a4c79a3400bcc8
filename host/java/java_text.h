// Java's texts are UTF-16, and cross JNI in a modified UTF-8: each UTF-16 unit is encoded on its own, and
// zero takes two bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whatever is not well formed becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

std::string Utf16ToModifiedUtf8(std::u16string_view text);

// Nothing for bytes that a checking virtual machine would refuse.
std::optional<std::u16string> ModifiedUtf8ToUtf16(std::string_view text);
