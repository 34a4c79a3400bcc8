#pragma once

#include "tools/source/section.h"

// Every section of every .data file in and below a folder, by file name and line.
class Sources {
public:
    explicit Sources(const std::filesystem::path& root);

    // The sections' scopes point at the constants.
    Sources(const Sources&) = delete;
    Sources& operator=(const Sources&) = delete;

    // Less `constants` and `defaults`, which have been applied.
    const std::vector<Section>& Sections() const { return sections_; }

private:
    struct Block {
        Line header;
        std::vector<Line> body;
    };

    static std::vector<Block> ReadBlocks(const std::filesystem::path& file);
    void DefineConstants(const Block& block);
    void AddSections(const std::vector<Block>& blocks, const std::filesystem::path& root);

    Scope constants_;
    std::vector<Section> sections_;
};
