#pragma once

#include <filesystem>

#include "tools/source/series.h"

// Where a file ships.
enum class Shipping {
    Pack,
    Package,
    Loose,  // Not with the game: it lies beside the tree, in the output folder.
};

// A file to be made.
struct Output {
    std::string name;  // "data-fr/stext/sys_1.txt"; for a loose file, relative to the output folder.
    Shipping shipping = Shipping::Pack;
};

// A `== kind ...` line of a .data file and the lines below it.
struct Section {
    std::string kind;
    Words header;  // What follows the kind, less the options that all kinds share. Parse a copy.
    std::vector<Line> body;
    Scope scope;
    Shipping shipping = Shipping::Pack;
    std::string language;
    std::filesystem::path sourceRoot;

    const Location& Where() const { return header.Where(); }

    // The body as a table: series expanded, values substituted.
    std::vector<Words> Rows() const { return ExpandToWords(body, scope); }

    // The output that the engine finds under a path such as "/font/font.dat".
    Output OutputAt(std::string_view enginePath) const;

    // The source file that this section means by `name`. Fails, at `where`, if there is none.
    std::filesystem::path FindFile(std::string_view name, const Location& where) const;
};
