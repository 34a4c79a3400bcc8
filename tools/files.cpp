/*
 * Reads and writes whole files, and throws when the size, the read, the write or the rename fails.
 * Writing goes to a draft beside the target, which takes the target's name only once it is
 * complete.
 */
#include "tools/files.h"

#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

Bytes ReadFile(const fs::path& path) {
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    // A failed size query gives a huge number, so the buffer stays empty then and the error is
    // reported below.
    Bytes bytes(error ? 0 : size);
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    if (error || !file) throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

std::string ReadTextFile(const fs::path& path) {
    const Bytes bytes = ReadFile(path);
    return {bytes.begin(), bytes.end()};
}

void WriteFile(const fs::path& path, std::span<const uint8_t> bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    const fs::path draft = fs::path(path) += ".draft";
    std::ofstream file(draft, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Closing flushes the buffer, so a full disk shows in the stream's state before the rename.
    file.close();

    std::error_code error;
    if (file) fs::rename(draft, path, error);
    if (!file || error) {
        fs::remove(draft, error);
        throw std::runtime_error("cannot write " + path.string());
    }
}
