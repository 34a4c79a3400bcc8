/*
 * Turns bytes into text and back, three bytes to four characters. Both directions put a group's
 * first byte and first character in the lowest bits, so they undo each other, but a standard
 * base64url decoder would read other bytes from the text.
 */
#include "src/extras/account/cloud_text.h"

#include <algorithm>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr char kPad = '=';
constexpr size_t kGroupBytes = 3;
constexpr size_t kGroupCharacters = 4;
constexpr size_t kByteBits = 8;
constexpr size_t kCharacterBits = 6;

std::string_view WithoutPadding(std::string_view group) {
    // Padding is looked for only in a full group; a shorter tail is taken as it stands. "_D=="
    // becomes "_D".
    if (group.size() < kGroupCharacters || group.back() != kPad) return group;
    group.remove_suffix(group.ends_with("==") ? 2 : 1);
    return group;
}

}  // namespace

std::string EncodeCloudText(std::span<const uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() / kGroupBytes + 1) * kGroupCharacters);
    for (size_t at = 0; at < bytes.size(); at += kGroupBytes) {
        const size_t count = std::min(kGroupBytes, bytes.size() - at);
        uint32_t bits = 0;
        for (size_t i = 0; i < count; ++i) bits |= bytes[at + i] << i * kByteBits;
        for (size_t i = 0; i < kGroupCharacters; ++i) {
            // A group of n bytes needs n + 1 characters, and the rest is padding. The single byte
            // 255 gives the values 63 and 3, so "_D==".
            text += i <= count ? kAlphabet[(bits >> i * kCharacterBits) % kAlphabet.size()] : kPad;
        }
    }
    return text;
}

size_t DecodeCloudText(std::string_view text, std::span<uint8_t> bytes) {
    size_t size = 0;
    for (size_t at = 0; at < text.size() && size < bytes.size(); at += kGroupCharacters) {
        const std::string_view group = WithoutPadding(text.substr(at, kGroupCharacters));
        uint32_t bits = 0;
        for (size_t i = 0; i < group.size(); ++i) bits |= Base64UrlValue(group[i]) << i * kCharacterBits;
        // Four, three, two or one characters hold 3, 2, 1 or 0 whole bytes, and the room left in
        // `bytes` may cut that further.
        const size_t count = std::min(group.size() * kCharacterBits / kByteBits, bytes.size() - size);
        for (size_t i = 0; i < count; ++i) bytes[size++] = static_cast<uint8_t>(bits >> i * kByteBits);
    }
    return size;
}

int Base64UrlValue(char character) {
    const size_t value = kAlphabet.find(character);
    return value == std::string_view::npos ? 0 : static_cast<int>(value);
}
