#pragma once

#include "tools/source/section.h"

// A line of a template, a sheet or a background: words, then perhaps SVG as it stands.
struct DrawingLine {
    Words words;
    std::string svg;
};

// A section's body, with series expanded and values from `scope` substituted.
std::vector<DrawingLine> ReadDrawingLines(const Section& section, const Scope& scope);
