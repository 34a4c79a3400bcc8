/*
 * Splits each line of a section's body into words and the SVG after them. Lines are first joined
 * until no tag is left open, so that a tag may span several; then series are expanded, and each
 * line is cut where its first tag starts.
 */
#include "tools/picture/drawing_line.h"

#include <cctype>

namespace {

bool StartsTag(std::string_view text) {
    return text.size() > 1 && text[0] == '<' &&
           (std::isalpha(static_cast<unsigned char>(text[1])) || text[1] == '/' || text[1] == '!');
}

// Where the line's SVG starts; at its end when it has none.
size_t FindSvg(const Line& line) {
    const std::string_view text = line.text;
    // Goes from word to word, so a "<" inside a word starts no SVG, and a comment ends the search.
    for (size_t at = 0; at < text.size() && !text.substr(at).starts_with("//");) {
        if (StartsTag(text.substr(at))) return at;
        at += WordLength(text.substr(at), line.where) + 1;
    }
    return text.size();
}

bool EndsInsideTag(const Line& line) {
    bool inTag = false;
    const std::string& text = line.text;
    for (size_t at = FindSvg(line); at < text.size(); ++at) {
        // Skips a whole ${...}, whose expression may hold "<" or ">" as comparisons.
        if (text.compare(at, 2, "${") == 0) at = text.find('}', at);
        if (at == text.npos) break;
        if (text[at] == '<' || text[at] == '>') inTag = text[at] == '<';
    }
    return inTag;
}

std::vector<Line> JoinTags(const std::vector<Line>& body) {
    std::vector<Line> lines;
    bool inTag = false;
    for (const Line& line : body) {
        if (inTag) {
            lines.back().text.append(" ").append(Trim(line.text));
        } else {
            lines.push_back(line);
        }
        // Looks at the joined line from its beginning, because a continuation alone does not show
        // where the SVG starts.
        inTag = EndsInsideTag(lines.back());
    }
    if (inTag) Fail(lines.back().where, "a tag is not closed");
    return lines;
}

}  // namespace

std::vector<DrawingLine> ReadDrawingLines(const Section& section, const Scope& scope) {
    std::vector<DrawingLine> lines;
    ExpandSeries(JoinTags(section.body), scope, [&](const Line& line, const Scope& inner) {
        // The cut comes before substitution, so a "<" in a value cannot move it.
        const size_t svg = FindSvg(line);
        lines.push_back({Words({line.where, line.text.substr(0, svg)}, inner),
                         inner.Substitute(line.text.substr(svg), line.where, Scope::Escape::Xml)});
    });
    return lines;
}
