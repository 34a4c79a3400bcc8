// PNG pictures, by libpng.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace png {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // top row first, alpha not multiplied in

    bool operator==(const Picture&) const = default;
};

// Nothing for a damaged picture, or one larger than any texture.
std::optional<Picture> Decode(std::span<const uint8_t> file);

// What the activity's "GL_LoadPNG" answers: the width, the height, then each pixel as ARGB.
std::optional<std::vector<int32_t>> DecodeToArgb(std::span<const uint8_t> file);

// Empty when the picture has no pixels, or not as many as its size says.
std::vector<uint8_t> Encode(const Picture& picture);

bool Write(const std::filesystem::path& path, const Picture& picture);

}  // namespace png
