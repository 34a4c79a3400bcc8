// Files that are read and written in one piece.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Nothing unless the path names a regular file of at most `limit` bytes that can be read to its end.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& path, size_t limit);

// Makes the folders above it too. Whatever happens, the file holds its old content or the new.
bool ReplaceSmallFile(const std::filesystem::path& path, std::string_view content);
