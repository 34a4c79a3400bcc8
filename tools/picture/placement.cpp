/*
 * Turns the words that place a drawing into numbers, and those numbers into a group element with a
 * transform around the drawing's SVG. TakePosition and SetOption fill the placement, and Apply
 * reads it without changing it. A drawing whose placement has its default values comes out with
 * its SVG unwrapped.
 */
#include "tools/picture/placement.h"

#include <cmath>

#include "tools/source/expression.h"

namespace {

double ToNumber(const std::string& text, const Location& where) {
    const auto number = ParseNumber(text);
    if (!number) Fail(where, Quoted(text) + " is not a number");
    return *number;
}

std::optional<double> ToCoordinate(const std::string& text, const Location& where) {
    if (text == "_") return std::nullopt;
    return ToNumber(text, where);
}

// Each argument is followed by a space, and the last space becomes the closing bracket, so at
// least one argument is needed: translate with 3 and 4 gives "translate(3 4) ".
std::string Transform(std::string name, std::initializer_list<double> arguments) {
    name += "(";
    for (const double argument : arguments) name += FormatNumber(argument) + " ";
    name.back() = ')';
    return name + " ";
}

}  // namespace

// A next word without a comma stays untaken, and the position stays at 0,0. "_,20" centres across
// and puts the top at 20.
void DrawingPlacement::TakePosition(Words& words) {
    const size_t comma = words.Peek().find(',');
    if (comma == std::string::npos) return;
    const std::string word = words.Take("position");
    x_ = ToCoordinate(word.substr(0, comma), words.Where());
    y_ = ToCoordinate(word.substr(comma + 1), words.Where());
}

bool DrawingPlacement::SetOption(const std::string& key, const std::string& value, const Location& where) {
    if (key == "scale") {
        scale_ = ToNumber(value, where);
        if (scale_ <= 0) Fail(where, "the scale must be above 0");
    } else if (key == "rotate") {
        degrees_ = ToNumber(value, where);
    } else if (key == "opacity") {
        opacity_ = ToNumber(value, where);
    } else if (key == "mirror") {
        mirror_ = IsTrue(value);
    } else {
        return false;
    }
    return true;
}

Picture DrawingPlacement::Apply(Picture picture, std::optional<Extent> room, const Location& where) const {
    const Extent own = picture.size;
    // The size reported to the caller follows the scale only; a rotation leaves it as it is.
    picture.size = {own.w * scale_, own.h * scale_};
    if (!room && (!x_ || !y_)) Fail(where, "there is no size to centre this drawing in");
    // Rounded down as the engine does, so that a sprite drawn over its own picture covers it exactly.
    const double x = x_ ? *x_ : std::floor((room->w - picture.size.w) / 2);
    const double y = y_ ? *y_ : std::floor((room->h - picture.size.h) / 2);

    std::string transform;
    if (x != 0 || y != 0) transform += Transform("translate", {x, y});
    if (scale_ != 1) transform += Transform("scale", {scale_});
    // SVG applies the last transform of a list first: mirror, rotate, scale, then translate.
    // Rotation and mirroring therefore work in unscaled units and need `own`, not the scaled size.
    if (degrees_ != 0) transform += Transform("rotate", {degrees_, own.w / 2, own.h / 2});
    // Maps x to own.w - x, which flips the drawing within its own box.
    if (mirror_) transform += Transform("matrix", {-1, 0, 0, 1, own.w, 0});

    std::string attributes = transform.empty() ? "" : " transform=" + Quoted(Trim(transform));
    if (opacity_ != 1) attributes += Attribute("opacity", opacity_);
    if (!attributes.empty()) picture.svg = "<g" + attributes + ">" + picture.svg + "</g>";
    return picture;
}
