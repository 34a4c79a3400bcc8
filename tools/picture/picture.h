#pragma once

#include <optional>
#include <string>

#include "tools/source/words.h"

struct Extent {
    double w = 0;
    double h = 0;
};

// SVG elements that are meant to fill `size` from the origin.
struct Picture {
    Extent size;
    std::string svg;

    Picture StretchedTo(Extent target) const;
    Picture Clipped() const;  // To its size.
};

// Takes a word like 200x64 if it comes next.
std::optional<Extent> TakeExtent(Words& words);

// Sets `w` and `h`.
void DefineSize(Scope& scope, Extent size);

// ` name="value"`.
std::string Attribute(std::string_view name, double value);
std::string SizeAttributes(Extent size);

// Renames every id that the elements define, and the references to them, by appending `suffix`.
std::string WithPrivateIds(std::string_view svg, std::string_view suffix);
