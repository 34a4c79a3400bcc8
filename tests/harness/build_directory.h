#pragma once

#include <filesystem>

// Holds the player, the library and the sample. The test programs lie one folder below it.
inline std::filesystem::path BuildDirectory() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}
