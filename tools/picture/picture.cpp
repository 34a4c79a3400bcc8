/*
 * Works on pictures as text, an extent with SVG elements, and never parses the SVG. Stretching and
 * clipping wrap the elements in another one, and sizes are read from words and written as
 * attributes or scope values. WithPrivateIds edits names in place, so that several drawings can
 * share a document.
 */
#include "tools/picture/picture.h"

#include <cctype>
#include <set>

#include "tools/source/expression.h"

namespace {

// Calls `visit` with the name that follows each occurrence of `opening`.
template <typename Visit>
void ForEachNameAfter(std::string_view svg, std::string_view opening, Visit visit) {
    for (size_t at = svg.find(opening); at != svg.npos; at = svg.find(opening, at + 1)) {
        const std::string_view rest = svg.substr(at + opening.size());
        visit(at, rest.substr(0, rest.find_first_of("\"')")));
    }
}

}  // namespace

Picture Picture::StretchedTo(Extent target) const {
    if (target.w == size.w && target.h == size.h) return *this;
    // An empty side has no scale factor, so the result is an empty picture of the target size.
    if (size.w == 0 || size.h == 0) return {target};
    // From 100x50 to 200x50 the factors are "2 1".
    const std::string factors = FormatNumber(target.w / size.w) + " " + FormatNumber(target.h / size.h);
    return {target, "<g transform=\"scale(" + factors + ")\">" + svg + "</g>"};
}

// A nested svg element hides by default what lies outside its width and height.
Picture Picture::Clipped() const { return {size, "<svg" + SizeAttributes(size) + ">" + svg + "</svg>"}; }

std::optional<Extent> TakeExtent(Words& words) {
    const std::string& word = words.Peek();
    const size_t x = word.find('x');
    // The word is taken only once both halves are numbers, so a word like "max" stays for the
    // caller.
    if (x == word.npos) return std::nullopt;
    const auto w = ParseNumber(word.substr(0, x));
    const auto h = ParseNumber(word.substr(x + 1));
    if (!w || !h) return std::nullopt;
    if (*w < 0 || *h < 0) Fail(words.Where(), "the size " + word + " is negative");
    words.Take("size");
    return Extent{*w, *h};
}

void DefineSize(Scope& scope, Extent size) {
    scope.Set("w", FormatNumber(size.w));
    scope.Set("h", FormatNumber(size.h));
}

std::string Attribute(std::string_view name, double value) {
    return " " + std::string(name) + "=\"" + FormatNumber(value) + "\"";
}

std::string SizeAttributes(Extent size) { return Attribute("width", size.w) + Attribute("height", size.h); }

std::string WithPrivateIds(std::string_view svg, std::string_view suffix) {
    // Holds views into `svg` itself, which is why `mark` can turn a name into its offset.
    std::set<std::string_view> ids;
    std::set<size_t> nameEnds;
    const auto mark = [&](std::string_view name) { nameEnds.insert(name.data() + name.size() - svg.data()); };
    for (const std::string_view opening : {"id=\"", "id='"}) {
        ForEachNameAfter(svg, opening, [&](size_t at, std::string_view name) {
            // Only an attribute called exactly `id` counts, not one that merely ends in it, such
            // as `data-id`.
            if (at == 0 || !std::isspace(static_cast<unsigned char>(svg[at - 1]))) return;
            ids.insert(name);
            mark(name);
        });
    }
    for (const std::string_view opening : {"url(#", "url('#", "href=\"#", "href='#"}) {
        ForEachNameAfter(svg, opening, [&](size_t, std::string_view name) {
            // A reference to an id that is not defined here keeps its name. This needs the ids
            // complete, so their loop comes first.
            if (ids.contains(name)) mark(name);
        });
    }

    std::string renamed;
    size_t copied = 0;
    // The set gives the ends in ascending order and once each, so the text is copied in one pass:
    // with the suffix "-7", id="a" becomes id="a-7" and url(#a) becomes url(#a-7).
    for (const size_t end : nameEnds) {
        renamed.append(svg.substr(copied, end - copied)).append(suffix);
        copied = end;
    }
    return renamed.append(svg.substr(copied));
}
