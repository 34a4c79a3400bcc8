// What an answer box holds, and when that is right.
#pragma once

#include <string_view>

#include "platform/fixed_text.h"
#include "src/fixed_vector.h"
#include "src/text/utf8.h"

enum class InputType { Digits, Letters, Katakana, Hiragana };

inline constexpr int kLongestAnswer = 16;
using AnswerCharacters = FixedVector<CharCode, kLongestAnswer>;
using AnswerText = FixedText<66>;

struct AnswerEntry {
    // Takes the first `size` characters of a typed text, in their plain capital forms. A character of another
    // type becomes "?".
    static AnswerEntry FromTyped(std::string_view typed, InputType type, int size);

    AnswerText Text() const;

    AnswerCharacters characters;
    bool valid = false;  // not empty, and all of the right type
};

// A script's answer, in the form in which entries are compared with it.
AnswerCharacters ExpectedAnswer(std::string_view text, InputType type);

// Compares the first `size` characters. Digits compare as numbers, so leading zeros do not matter.
bool SameAnswer(const AnswerCharacters& entry, const AnswerCharacters& answer, InputType type, int size);
