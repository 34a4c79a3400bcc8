/*
 * Loads an SVG file, fills in its values and hands it out whole or one element at a time.
 * Attributes are found by plain text search, without an XML parser. The ids get a suffix made from
 * the substituted text, and Element adds the same suffix to find them again.
 */
#include "tools/picture/svg_file.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "tools/files.h"
#include "tools/hash.h"
#include "tools/source/expression.h"

namespace {

// The position of the value of the first attribute `name` from `start` on.
size_t FindAttribute(std::string_view svg, std::string_view name, size_t start = 0) {
    const std::string opening = std::string(name) + "=";
    // The name must follow white space, so a search for "width" passes over "stroke-width". The
    // result lies one past the opening quote, which ValueAt relies on.
    for (size_t at = svg.find(opening, start); at != svg.npos; at = svg.find(opening, at + 1)) {
        const size_t value = at + opening.size() + 1;
        if (at > 0 && std::isspace(static_cast<unsigned char>(svg[at - 1])) && value < svg.size()) {
            return value;
        }
    }
    return svg.npos;
}

// The character before the value is its opening quote, so single and double quotes both work. A
// missing attribute gives an empty value.
std::string_view ValueAt(std::string_view svg, size_t at) {
    return at == svg.npos ? "" : svg.substr(at, svg.find(svg[at - 1], at) - at);
}

std::string_view TagAround(std::string_view svg, size_t at) {
    const size_t start = svg.rfind('<', at);
    return svg.substr(start, svg.find('>', at) - start);
}

std::optional<double> Length(std::string_view tag, std::string_view name) {
    std::string_view value = ValueAt(tag, FindAttribute(tag, name));
    if (value.ends_with("px")) value.remove_suffix(2);
    return ParseNumber(value);
}

// The viewBox counts only when the width or the height is missing or no plain number. Its last two
// numbers are the size: "0 0 32,16" gives 32 by 16.
std::optional<Extent> SizeOf(std::string_view tag) {
    const auto w = Length(tag, "width");
    const auto h = Length(tag, "height");
    if (w && h) return Extent{*w, *h};

    std::string viewBox(ValueAt(tag, FindAttribute(tag, "viewBox")));
    std::ranges::replace(viewBox, ',', ' ');
    Extent origin, size;
    if (std::istringstream(viewBox) >> origin.w >> origin.h >> size.w >> size.h) return size;
    return std::nullopt;
}

}  // namespace

SvgFile::SvgFile(const std::filesystem::path& path, const Scope& scope) : name_(path.string()) {
    std::string text;
    for (const Line& line : SplitLines(ReadTextFile(path), name_)) {
        text += scope.Substitute(line.text, line.where, Scope::Escape::Xml) + "\n";
    }
    const size_t root = text.find("<svg");
    const auto size = root == text.npos ? std::nullopt : SizeOf(TagAround(text, root));
    if (!size) Fail({name_, 1}, "there is no <svg> element with a width and a height, or a viewBox");
    size_ = *size;
    // Hashed after substitution, so one file drawn with different values gets different ids and
    // both copies can share a picture.
    idSuffix_ = "-" + HashOf(text);
    // Starting at the root drops an XML declaration or doctype, which may not stand inside another
    // SVG.
    svg_ = WithPrivateIds(text.substr(root), idSuffix_);
}

Picture SvgFile::Whole(std::optional<Extent> size) const {
    // A root without a size of its own fills the element around it.
    return Picture{size_, svg_}.Clipped().StretchedTo(size.value_or(size_));
}

Picture SvgFile::Element(const std::string& id, std::optional<Extent> size, const Location& usedAt) const {
    const std::string privateId = id + idSuffix_;
    size_t at = FindAttribute(svg_, "id");
    while (at != svg_.npos && ValueAt(svg_, at) != privateId) at = FindAttribute(svg_, "id", at);
    if (at == svg_.npos) Fail(usedAt, name_ + " has no element " + Quoted(id));

    const std::string_view tag = TagAround(svg_, at);
    const bool isSymbol = tag.starts_with("<symbol");
    // A symbol may have a size of its own; any other element is given that of the whole file.
    const Extent own = isSymbol ? SizeOf(tag).value_or(size_) : size_;
    const Extent drawn = size.value_or(own);
    // The whole file goes into the definitions, unseen, so that gradients and other things the
    // element refers to are still found.
    return {drawn,
            "<defs>" + svg_ + "</defs><use href=\"#" + privateId + "\"" + SizeAttributes(drawn) + "/>"};
}
