/*
 * Converts between the game's UTF-8 and JNI's form by taking one code at a time off the front of
 * the text and appending it in the other form. Both directions share a decoder that lets
 * surrogates through: outgoing ones are then replaced, while incoming pairs are joined. Malformed
 * input turns into U+FFFD and does not stop the conversion.
 */
#include "platform/bridges/modified_utf8.h"

#include <array>
#include <bit>
#include <cstdint>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateRange = 0x400;
constexpr char32_t kFirstPairedCode = 0x10000;
constexpr char32_t kLastCode = 0x10FFFF;
constexpr std::string_view kEncodedZero = "\xC0\x80";

// The smallest code that takes 2, 3 and 4 bytes.
constexpr std::array<char32_t, 3> kSmallestCode = {0x80, 0x800, kFirstPairedCode};

// Unsigned subtraction wraps for codes below the range, so one comparison checks both ends.
bool IsHighSurrogate(char32_t code) { return code - kHighSurrogates < kSurrogateRange; }
bool IsLowSurrogate(char32_t code) { return code - kLowSurrogates < kSurrogateRange; }
bool IsSurrogate(char32_t code) { return IsHighSurrogate(code) || IsLowSurrogate(code); }

// Takes one sequence, which may be a surrogate's, from the front of a text that is not empty.
char32_t TakeCode(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in the text to start the next code: E2 41 gives
        // U+FFFD and then A.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Rejects overlong forms too: C0 80 decodes to 0, below the 0x80 that two bytes require.
    return code < kSmallestCode[length - 2] || code > kLastCode ? kReplacement : code;
}

// U+20AC reaches two of the smallest codes, so it gets two continuation bytes: E2 82 AC.
void AppendCode(std::string& text, char32_t code) {
    int continuations = 0;
    for (const char32_t smallest : kSmallestCode) continuations += code >= smallest;
    const int leadMark = continuations == 0 ? 0 : 0xFF80 >> continuations;
    text += static_cast<char>(leadMark | code >> (6 * continuations));
    while (continuations-- > 0) text += static_cast<char>(0x80 | (code >> (6 * continuations) & 0x3F));
}

// Takes the other half of a pair, if it follows.
char32_t CompletePair(char32_t high, std::string_view& text) {
    // Reads from a copy, so that a code which is no low surrogate stays in the text for the next
    // turn.
    std::string_view rest = text;
    const char32_t low = rest.empty() ? 0 : TakeCode(rest);
    if (!IsLowSurrogate(low)) return kReplacement;
    text = rest;
    return kFirstPairedCode + (high - kHighSurrogates) * kSurrogateRange + (low - kLowSurrogates);
}

}  // namespace

std::string ToModifiedUtf8(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const char32_t code = TakeCode(text);
        if (code == 0) {
            result += kEncodedZero;
        } else if (code >= kFirstPairedCode) {
            AppendCode(result, kHighSurrogates + (code - kFirstPairedCode) / kSurrogateRange);
            // 0x10000 is a multiple of 0x400, so the remainder needs no subtraction: U+1F600
            // becomes D83D DE00.
            AppendCode(result, kLowSurrogates + code % kSurrogateRange);
        } else {
            AppendCode(result, IsSurrogate(code) ? kReplacement : code);
        }
    }
    return result;
}

std::string FromModifiedUtf8(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        char32_t code = TakeCode(text);
        if (IsHighSurrogate(code)) code = CompletePair(code, text);
        AppendCode(result, code == 0 || IsSurrogate(code) ? kReplacement : code);
    }
    return result;
}
