// Formatting that is safe with formats from data files. It knows %d, %i, %s and %%, with flags and a width;
// any other conversion, or one without an argument of its type, stays as plain text. The destination may
// be the format or an argument. No result is longer than 4,095 bytes.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <variant>

#include "platform/fixed_text.h"

using FormatArgument = std::variant<int, std::string_view>;
using FormatArguments = std::initializer_list<FormatArgument>;

void ReplaceText(std::span<char> out, std::string_view format, FormatArguments arguments = {});

// Makes a format to be given to ReplaceText with the same arguments. In Korean, "#0" and "#1" become the
// subject and the object particle that suit the text argument before them.
void ReplaceJoshi(std::span<char> out, std::string_view format, FormatArguments arguments = {});

// Both, one after the other.
void ReplaceJoshiAndText(std::span<char> out, std::string_view format, FormatArguments arguments);

// Exactly `digits` full-width digits.
void FormatNumberJP(std::span<char> out, int value, int digits);

// ReplaceText as an expression, by default for paths and names: Format("/script/event/e%i.gds", event).
template <size_t N = sizeof(Path), typename... Arguments>
FixedText<N> Format(std::string_view format, const Arguments&... arguments) {
    FixedText<N> text;
    ReplaceText(text, format, {FormatArgument(arguments)...});
    return text;
}
