/*
 * Converts between UTF-8, UTF-16 and JNI's modified UTF-8. TakeEncoded and AppendEncoded do the
 * byte work for both forms of UTF-8 and let surrogates through, and the public functions apply
 * their own rules to those. The plain conversions put U+FFFD for what is malformed, while
 * ModifiedUtf8ToUtf16 gives up on the whole text.
 */
#include "host/java/java_text.h"

#include <array>
#include <bit>
#include <cstdint>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kCodePointsEnd = 0x110000;
constexpr std::string_view kModifiedZero = "\xC0\x80";

bool IsSurrogate(char32_t code) { return code >= kHighSurrogates && code < kSurrogatesEnd; }
bool IsHighSurrogate(char32_t code) { return code >= kHighSurrogates && code < kLowSurrogates; }
bool IsLowSurrogate(char32_t code) { return code >= kLowSurrogates && code < kSurrogatesEnd; }

size_t EncodedLength(char32_t code) {
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < kFirstPaired ? 3 : 4;
}

void AppendEncoded(std::string& text, char32_t code) {
    constexpr std::array<char32_t, 4> kLeads = {0x00, 0xC0, 0xE0, 0xF0};
    // For U+20AC rest is 2: the lead is 0xE0 | 0x2, then come 0x82 and 0xAC.
    size_t rest = EncodedLength(code) - 1;
    text += static_cast<char>(kLeads[rest] | code >> (6 * rest));
    while (rest-- > 0) text += static_cast<char>(0x80 | (code >> (6 * rest) & 0x3F));
}

// Takes one sequence off a text that is not empty, or one byte when no sequence starts there.
std::optional<char32_t> TakeEncoded(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    // The leading one bits give the sequence's length: none for ASCII, and a single one for a
    // continuation byte, which cannot start a sequence.
    const size_t length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() < length - 1) return std::nullopt;

    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        // Just the lead has been taken so far, so the bytes after it are tried again as starts of
        // their own.
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (byte & 0x3F);
    }
    // Refuses a longer form than needed: C0 80 gives 0, which takes one byte, not two.
    if (EncodedLength(code) != length || code >= kCodePointsEnd) return std::nullopt;
    text.remove_prefix(length - 1);
    return code;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t code = TakeEncoded(text).value_or(kReplacement);
        if (code >= kFirstPaired) {
            // U+1F600 less 0x10000 is 0xF600, which gives 0xD83D here and 0xDE00 below.
            units += static_cast<char16_t>(kHighSurrogates + ((code - kFirstPaired) >> 10));
            units += static_cast<char16_t>(kLowSurrogates + (code & 0x3FF));
        } else {
            units += static_cast<char16_t>(IsSurrogate(code) ? kReplacement : code);
        }
    }
    return units;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string bytes;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if (IsHighSurrogate(code) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            code = kFirstPaired + ((code - kHighSurrogates) << 10) + (text[++i] - kLowSurrogates);
        }
        AppendEncoded(bytes, IsSurrogate(code) ? kReplacement : code);
    }
    return bytes;
}

std::string Utf16ToModifiedUtf8(std::u16string_view text) {
    std::string bytes;
    for (const char16_t unit : text) {
        if (unit == 0) {
            bytes += kModifiedZero;
        } else {
            // Surrogates are not joined, so a pair takes six bytes.
            AppendEncoded(bytes, unit);
        }
    }
    return bytes;
}

std::optional<std::u16string> ModifiedUtf8ToUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        // Comes first because TakeEncoded refuses this overlong zero.
        if (text.starts_with(kModifiedZero)) {
            text.remove_prefix(kModifiedZero.size());
            units += u'\0';
            continue;
        }
        const auto code = TakeEncoded(text);
        // A four-byte form is refused, since here such characters come as two surrogates.
        if (!code || *code >= kFirstPaired) return std::nullopt;
        units += static_cast<char16_t>(*code);
    }
    return units;
}
