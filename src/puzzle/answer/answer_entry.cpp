/*
 * Converts typed text and a script's answer into character codes that can be compared. Both sides
 * bring letters to capitals, but only typed text is checked against the box's type.
 */
#include "src/puzzle/answer/answer_entry.h"

#include <algorithm>
#include <optional>
#include <span>

#include "src/common.h"

namespace {

// The distance between a full-width character and its plain form, so 'Ａ' minus the shift is 'A'.
constexpr int kFullWidthShift = U'０' - '0';
constexpr int kNotANumber = -1;

int Capital(int unit) { return InRange(unit, 'a', 'z') ? unit - 'a' + 'A' : unit; }

// The first character of `text` as a box of this type stores it, if it does.
std::optional<CharCode> Accept(std::string_view text, InputType type) {
    const int unit = ltGetCodeUTF16(text);
    // The range also holds full-width punctuation, which the type checks below then turn away.
    const int plain = Capital(InRange(unit, U'０', U'ｚ') ? unit - kFullWidthShift : unit);
    if (type == InputType::Digits && InRange(plain, '0', '9')) return plain;
    if (type == InputType::Letters && InRange(plain, 'A', 'Z')) return plain;
    if (type == InputType::Katakana && InRange(unit, U'ァ', U'ヺ')) return ltGetCode(text);
    if (type == InputType::Hiragana && InRange(unit, U'ぁ', U'ゖ')) return ltGetCode(text);
    return std::nullopt;
}

std::span<const CharCode> First(const AnswerCharacters& characters, int count) {
    // The clamp keeps the span inside the characters there are: 3 characters with a count of 5
    // give 3.
    return {characters.begin(), static_cast<size_t>(Clamp(count, 0, characters.size()))};
}

int64_t Number(std::span<const CharCode> digits) {
    int64_t number = 0;
    for (const CharCode digit : digits) {
        // One "?" makes the whole entry kNotANumber, which no row of digits can equal. Up to 16
        // digits fit in 64 bits.
        if (digit < '0' || digit > '9') return kNotANumber;
        number = number * 10 + (digit - '0');
    }
    return number;
}

}  // namespace

AnswerEntry AnswerEntry::FromTyped(std::string_view typed, InputType type, int size) {
    AnswerEntry entry = {.valid = !typed.empty() && size > 0};
    // Stops at the box's size or the end of the text. "a1" in a Letters box of 4 becomes "A?" and
    // is not valid, while "a" alone is valid though shorter than the box.
    for (int place = 0; place < size && !typed.empty(); ++place, TakeCharacter(typed)) {
        const std::optional<CharCode> accepted = Accept(typed, type);
        entry.characters.Add(accepted.value_or('?'));
        if (!accepted) entry.valid = false;
    }
    return entry;
}

AnswerText AnswerEntry::Text() const {
    AnswerText text;
    for (const CharCode character : characters) text += ltSetCode(character);
    return text;
}

AnswerCharacters ExpectedAnswer(std::string_view text, InputType type) {
    AnswerCharacters answer;
    while (!text.empty()) {
        const CharCode character = TakeCharacter(text);
        // Multi-byte characters keep their code; only single-byte letters are made capital.
        const bool letter = type == InputType::Letters && !IsMultiByte(character);
        answer.Add(letter ? static_cast<CharCode>(Capital(static_cast<int>(character))) : character);
    }
    return answer;
}

bool SameAnswer(const AnswerCharacters& entry, const AnswerCharacters& answer, InputType type, int size) {
    // "07" and "7" both give 7. The other types need the same length and the same characters.
    if (type == InputType::Digits) return Number(First(entry, size)) == Number(First(answer, size));
    return std::ranges::equal(First(entry, size), First(answer, size));
}
