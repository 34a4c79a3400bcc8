#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // rows from the top, four bytes a pixel
};

// Has the activity decode a PNG file; nothing when it is damaged.
std::optional<RgbaImage> GL_LoadPNG(std::span<const uint8_t> file);
