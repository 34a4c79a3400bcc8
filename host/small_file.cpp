#include "host/small_file.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

bool WriteToDisk(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written <= 0) return false;
        content.remove_prefix(written);
    }
    return fsync(file) == 0;
}

}  // namespace

std::optional<std::string> ReadSmallFile(const std::filesystem::path& path, size_t limit) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > limit) return std::nullopt;

    std::ifstream file(path, std::ios::binary);
    std::string content(size, '\0');
    if (!file.read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

bool ReplaceSmallFile(const std::filesystem::path& path, std::string_view content) {
    std::error_code ignored;  // a missing folder fails the next step
    std::filesystem::create_directories(path.parent_path(), ignored);

    std::string draft = path.string() + ".XXXXXX";
    const int file = mkstemp(draft.data());
    if (file < 0) return false;

    const bool written = WriteToDisk(file, content);
    if (close(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}
