/*
 * Builds a package of symbolic links that a test can change without touching the original tree.
 * Write and Remove go through Vacate, which turns the linked folders on the way into real ones and
 * clears the name itself. Everything beside that path stays a link.
 */
#include "tests/harness/package_mirror.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace {

void LinkEntries(const fs::path& original, const fs::path& mirror) {
    for (const fs::path& entry : fs::directory_iterator(original)) {
        fs::create_symlink(entry, mirror / entry.filename());
    }
}

void MakeOwnFolder(const fs::path& folder) {
    if (!fs::is_symlink(folder)) {
        fs::create_directory(folder);
        return;
    }
    // Read before the link is removed, as the new folder is filled from its target.
    const fs::path original = fs::read_symlink(folder);
    fs::remove(folder);
    fs::create_directory(folder);
    LinkEntries(original, folder);
}

}  // namespace

PackageMirror::PackageMirror(fs::path root, const fs::path& original) : root_(std::move(root)) {
    fs::create_directories(root_);
    if (!original.empty()) LinkEntries(original, root_);
}

void PackageMirror::Write(std::string_view path, std::span<const uint8_t> content) {
    // "/stext/a.txt" becomes "data/stext/a.txt".
    const fs::path target = Vacate(path.starts_with('/') ? "data" + std::string(path) : std::string(path));
    std::ofstream file(target, std::ios::binary);
    std::ranges::copy(content, std::ostreambuf_iterator(file));
    if (!file.flush()) throw std::runtime_error("cannot write " + target.string());
}

void PackageMirror::Remove(std::string_view path) {
    if (!path.starts_with('/')) {
        Vacate(path);
        return;
    }
    // Listed in full first, because Vacate replaces entries of this very folder.
    const std::vector<fs::path> languages(fs::directory_iterator(root_), {});
    for (const fs::path& language : languages) {
        const fs::path name = language.filename() / path.substr(1);
        // Folders without the file are left as links.
        if (fs::exists(root_ / name)) Vacate(name);
    }
}

fs::path PackageMirror::Vacate(const fs::path& name) {
    fs::path folder = root_;
    for (const fs::path& part : name.parent_path()) MakeOwnFolder(folder /= part);
    // Removes a link itself, not what it points to.
    fs::remove_all(root_ / name);
    return root_ / name;
}
