// The downloaded archive that holds most of the data tree.
#pragma once

#include <optional>
#include <string_view>

// Reads the pack's index. A pack that is missing or whose index does not fit it is not used.
bool FS_OpenPackFile();

// Reads the whole pack and compares its checksum.
bool FS_CheckPackFile();

struct PackedFile {
    std::string_view packPath;
    int offset = 0;
    int length = 0;
};

// The entry of the open pack with exactly this name.
std::optional<PackedFile> FindPackEntry(std::string_view name);
