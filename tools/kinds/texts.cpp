/*
 * Plans text files, either one from a whole section or one for each keyed entry of a section.
 * Entries are first joined with their continuing lines, then series are expanded, and each result
 * is split into a key, which completes the path, and a text. Between joining and splitting, a line
 * break travels as a backslash and an "n", so that an entry stays a single line.
 */
#include "tools/kinds/kinds.h"

namespace {

bool OpensSeries(std::string_view text) {
    return (text.starts_with("for ") || text.starts_with("when ")) && text.ends_with(':');
}

// Joins each text with the lines that continue it. This comes first, because a sentence may well go on
// with "for" or "when".
std::vector<Line> JoinContinuedLines(const std::vector<Line>& body) {
    std::vector<Line> lines;
    std::string lineBreaks;
    for (const Line& line : body) {
        // Blank lines count too, so one between a text and its continuation gives two breaks.
        // Those before a new entry are dropped by the clear below.
        lineBreaks += "\\n";
        if (line.IsBlank()) continue;
        // The indent compared is that of the entry's first line, since appending leaves it as it
        // was. Deeper lines below the opening of a series are its body and stay separate.
        if (!lines.empty() && line.Indent() > lines.back().Indent() &&
            !OpensSeries(Trim(lines.back().text))) {
            lines.back().text.append(lineBreaks).append(Trim(line.text));
        } else {
            lines.push_back(line);
        }
        lineBreaks.clear();
    }
    return lines;
}

std::string ResolveEscapes(std::string_view text) {
    std::string resolved;
    // Goes from left to right, so two backslashes and an "n" give one backslash and an "n", not a
    // break. Any other backslash stands for itself.
    while (!text.empty()) {
        const bool isEscape = text.starts_with("\\n") || text.starts_with("\\\\");
        resolved += text.starts_with("\\n") ? '\n' : text.front();
        text.remove_prefix(isEscape ? 2 : 1);
    }
    return resolved;
}

}  // namespace

void PlanText(const Section& section, Plan& plan) {
    Words header = section.header;
    const Output output = section.OutputAt(header.Take("path"));
    header.End();

    std::span<const Line> lines = section.body;
    while (!lines.empty() && lines.front().IsBlank()) lines = lines.subspan(1);
    while (!lines.empty() && lines.back().IsBlank()) lines = lines.first(lines.size() - 1);
    std::string text;
    for (const Line& line : lines) {
        if (&line != &lines.front()) text += '\n';
        text += section.scope.Substitute(line.text, line.where);
    }
    plan.AddFile(section.Where(), output, ToBytes(text));
}

void PlanTexts(const Section& section, Plan& plan) {
    Words header = section.header;
    const std::string pattern = header.Take("path");
    header.End();
    const size_t star = pattern.find('*');
    if (star == pattern.npos) Fail(section.Where(), "the path needs a \"*\" where the key goes");

    ExpandSeries(JoinContinuedLines(section.body), section.scope, [&](const Line& line, const Scope& scope) {
        // Escapes are resolved before values are put in, so a backslash within a value stays as it
        // is.
        const std::string entry = scope.Substitute(ResolveEscapes(Trim(line.text)), line.where);
        const std::string key = entry.substr(0, entry.find_first_of(" \t\n"));
        std::string_view text = Trim(std::string_view(entry).substr(key.size()));
        // For an entry that is only a key, the index equals the string's length, where std::string
        // gives a null character.
        if (entry[key.size()] == '\n') text.remove_prefix(1);  // The text starts below its key.
        plan.AddFile(line.where, section.OutputAt(std::string(pattern).replace(star, 1, key)), ToBytes(text));
    });
}
