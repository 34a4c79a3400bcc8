#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "tools/bytes.h"

// All three throw std::runtime_error when they fail.

Bytes ReadFile(const std::filesystem::path& path);
std::string ReadTextFile(const std::filesystem::path& path);

// Creates the file's folders, and replaces the file in one step, so that it is never seen half written.
void WriteFile(const std::filesystem::path& path, std::span<const uint8_t> bytes);
