/*
 * Cuts source text into numbered lines that own their text, and trims or quotes text for the other
 * parsers.
 */
#include "tools/source/line.h"

#include <algorithm>

namespace {

constexpr std::string_view kSpaces = " \t";

}  // namespace

bool Line::IsBlank() const { return Indent() == text.size(); }

// A line of blanks alone finds npos, which the minimum turns into its length; IsBlank relies on
// that. A tab counts as one.
size_t Line::Indent() const { return std::min(text.find_first_not_of(kSpaces), text.size()); }

std::vector<Line> SplitLines(std::string_view source, std::string_view fileName) {
    std::vector<Line> lines;
    for (int number = 1; !source.empty(); ++number) {
        std::string_view text = source.substr(0, source.find('\n'));
        source.remove_prefix(std::min(text.size() + 1, source.size()));
        if (text.ends_with('\r')) text.remove_suffix(1);
        // Dropped lines still count, so numbers match the file.
        if (!Trim(text).starts_with("//")) {
            lines.push_back({{std::string(fileName), number}, std::string(text)});
        }
    }
    return lines;
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) + 1 - first);
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }
