#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tools/source/scope.h"

// The value of what stands between "${" and "}".
std::string Evaluate(std::string_view expression, const Scope& scope, const Location& where);

// Every value is true but the empty text, "false" and zero.
bool IsTrue(std::string_view value);

// The length of the name that the text starts with; 0 when there is none.
size_t NameLength(std::string_view text);

// Both want the whole text to be the number.
std::optional<int> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

// With at most six decimals, and none that are not needed.
std::string FormatNumber(double number);
