// A package that a test may change. It starts as symbolic links to another one, and a linked folder becomes
// a real folder of links only when something in it changes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

class PackageMirror {
public:
    // An empty `original` gives an empty package.
    PackageMirror(std::filesystem::path root, const std::filesystem::path& original);

    const std::filesystem::path& Root() const { return root_; }

    // A path of the data tree ("/script/logo.gds") is written under "data" and removed in every language;
    // any other name ("data-fr/stext/sys_1.txt") is taken as it stands.
    void Write(std::string_view path, std::span<const uint8_t> content);
    void Remove(std::string_view path);

private:
    // Clears the way for a file of the test's own, and answers its full path.
    std::filesystem::path Vacate(const std::filesystem::path& name);

    std::filesystem::path root_;
};
