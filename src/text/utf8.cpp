/*
 * Splits text into characters by their first byte and packs the bytes of each, first byte highest,
 * into one code. ltGetCodeSize sets the length that the other readers go by, and ByteAt answers 0
 * beyond the end, so a character that is cut off comes out shorter.
 */
#include "src/text/utf8.h"

#include <array>

namespace {

// The lowest first bytes of the characters of each length.
constexpr uint8_t kLeadOfTwo = 0x80;
constexpr uint8_t kLeadOfThree = 0xE0;
constexpr uint8_t kLeadOfFour = 0xF0;

uint8_t ByteAt(std::string_view text, size_t index) {
    return index < text.size() ? static_cast<uint8_t>(text[index]) : 0;
}

}  // namespace

int ltGetCodeSize(std::string_view text) {
    const uint8_t lead = ByteAt(text, 0);
    // A missing or zero byte ends the character early: E3 81 with nothing behind it has size 2,
    // though E3 leads three bytes.
    if (lead < kLeadOfTwo || ByteAt(text, 1) == 0) return 1;
    if (lead < kLeadOfThree || ByteAt(text, 2) == 0) return 2;
    if (lead < kLeadOfFour || ByteAt(text, 3) == 0) return 3;
    return 4;
}

CharCode ltGetCode(std::string_view text) {
    CharCode code = 0;
    for (int i = 0, size = ltGetCodeSize(text); i < size; ++i) code = code << 8 | ByteAt(text, i);
    return code;
}

// The bytes E3 81 82 give 0x3000 | 0x40 | 0x02 = 0x3042.
uint16_t ltGetCodeUTF16(std::string_view text) {
    const uint8_t lead = ByteAt(text, 0);
    const auto payload = [&](size_t index) { return ByteAt(text, index) & 0x3F; };
    if (lead >= kLeadOfFour) return u'?';
    switch (ltGetCodeSize(text)) {
        case 1: return lead;
        case 2: return static_cast<uint16_t>((lead & 0x1F) << 6 | payload(1));
        default: return static_cast<uint16_t>((lead & 0x0F) << 12 | payload(1) << 6 | payload(2));
    }
}

FixedText<5> ltSetCode(CharCode code) {
    std::array<char, sizeof(CharCode)> bytes{};
    auto first = bytes.end();
    // Fills from the back, lowest byte first, so the text has no leading zeros; code 0 gives an
    // empty text.
    for (; code != 0; code >>= 8) *--first = static_cast<char>(code & 0xFF);
    return FixedText<5>(std::string_view(first, bytes.end()));
}

int ltCharaSearch(std::string_view text, char character) {
    for (int place = 1; !text.empty(); ++place) {
        if (TakeCharacter(text) == static_cast<uint8_t>(character)) return place;
    }
    return 0;
}

CharCode TakeCharacter(std::string_view& text) {
    const CharCode code = ltGetCode(text);
    text.remove_prefix(ltGetCodeSize(text));
    return code;
}
