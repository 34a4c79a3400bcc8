/*
 * Reads the .data files below a folder in three passes. First the files are cut into blocks, each
 * a header with its raw body; then the constants of all files are defined; last the other headers
 * are expanded into sections. This order lets a section use a constant from a later file. Bodies
 * stay unexpanded and travel with the scope to expand them in.
 */
#include "tools/source/sources.h"

#include <algorithm>
#include <cctype>

#include "tools/files.h"
#include "tools/source/expression.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kHeaderMark = "== ";

std::vector<fs::path> FindDataFiles(const fs::path& root) {
    std::vector<fs::path> files;
    for (const fs::path& path : fs::recursive_directory_iterator(root)) {
        if (path.extension() == ".data") files.push_back(path);
    }
    // Directory iteration has no set order, and the order here decides which constants are defined
    // first.
    std::ranges::sort(files);
    return files;
}

// Tests the header as written, before any `for`, `when` or value in it is expanded.
bool IsConstants(const Line& header) {
    return header.text.substr(0, WordLength(header.text, header.where)) == "constants";
}

// The options that every kind of section shares.
struct Placement {
    Shipping shipping = Shipping::Pack;
    std::string language;

    // Changes only what the header names, so calling it on a copy of the defaults keeps the rest.
    // If both flags stand, pack wins, and an empty `lang=` clears a default language.
    void TakeFrom(Words& header) {
        if (header.TakeFlag("package")) shipping = Shipping::Package;
        if (header.TakeFlag("pack")) shipping = Shipping::Pack;
        language = header.TakeOption("lang").value_or(language);
        if (!std::ranges::all_of(language, [](unsigned char c) { return std::isalpha(c) || c == '-'; })) {
            Fail(header.Where(), Quoted(language) + " is not a language like fr or en-US");
        }
    }
};

}  // namespace

Sources::Sources(const fs::path& root) {
    std::vector<std::vector<Block>> files;
    for (const fs::path& file : FindDataFiles(root)) files.push_back(ReadBlocks(file));
    for (const auto& blocks : files) {
        for (const Block& block : blocks) {
            if (IsConstants(block.header)) DefineConstants(block);
        }
    }
    for (const auto& blocks : files) AddSections(blocks, root);
}

std::vector<Sources::Block> Sources::ReadBlocks(const fs::path& file) {
    std::vector<Block> blocks;
    for (Line& line : SplitLines(ReadTextFile(file), file.string())) {
        // The mark counts only in the first column; indented, it belongs to the body.
        if (line.text.starts_with(kHeaderMark)) {
            blocks.push_back({{line.where, std::string(Trim(line.text.substr(kHeaderMark.size())))}});
        } else if (!blocks.empty()) {
            blocks.back().body.push_back(std::move(line));
        } else if (!line.IsBlank()) {
            Fail(line.where, "a section must start first, with \"== kind name\"");
        }
    }
    return blocks;
}

void Sources::DefineConstants(const Block& block) {
    // The scope walked is the one being filled, so a value may use constants set above it.
    ExpandSeries(block.body, constants_, [&](const Line& line, const Scope& scope) {
        Words words(line, scope);
        const std::string name = words.Take("name");
        if (NameLength(name) != name.size()) Fail(line.where, Quoted(name) + " is not a name");
        if (constants_.Find(name)) Fail(line.where, "there is already a constant " + Quoted(name));
        constants_.Set(name, words.Take("value"));
        words.End();
    });
}

void Sources::AddSections(const std::vector<Block>& blocks, const fs::path& root) {
    // Lives for one call, and so for one file. A later `defaults` replaces an earlier one whole.
    Placement defaults;
    for (const Block& block : blocks) {
        if (IsConstants(block.header)) continue;
        ExpandSeries({&block.header, 1}, constants_, [&](const Line& line, const Scope& scope) {
            Words header(line, scope);
            const std::string kind = header.Take("kind of section");
            if (kind == "defaults") {
                defaults = {};
                defaults.TakeFrom(header);
                header.End();
                if (!std::ranges::all_of(block.body, &Line::IsBlank)) {
                    Fail(line.where, "defaults has no body");
                }
                return;
            }
            Placement placement = defaults;
            placement.TakeFrom(header);
            // TakeFrom has already removed the shared options from the header. With "== for i in
            // 1..3: kind f$i" this runs three times; Flattened copies i, because the loop's scope
            // ends with the round.
            sections_.push_back(
                {kind, header, block.body, scope.Flattened(), placement.shipping, placement.language, root});
        });
    }
}
