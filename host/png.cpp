/*
 * Converts between PNG files and RGBA pixels with libpng's simplified interface. Failures come
 * back as an empty answer or false. DecodeToArgb builds on Decode, and Write on Encode.
 */
#include "host/png.h"

#include <png.h>

#include <fstream>

namespace png {
namespace {

constexpr png_uint_32 kLargestSide = 8192;
constexpr size_t kPixelSize = 4;

}  // namespace

std::optional<Picture> Decode(std::span<const uint8_t> file) {
    png_image image = {.version = PNG_IMAGE_VERSION};
    // Reads only the header, so the size can be refused before memory is set aside for the pixels.
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return std::nullopt;
    if (image.width > kLargestSide || image.height > kLargestSide) {
        // Giving up between the begin and finish calls leaves libpng's read state to be freed
        // here.
        png_image_free(&image);
        return std::nullopt;
    }

    image.format = PNG_FORMAT_RGBA;
    // Has 16-bit samples without colour information taken as sRGB; libpng would otherwise assume
    // that they are linear.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Picture picture = {static_cast<int>(image.width), static_cast<int>(image.height),
                       std::vector<uint8_t>(kPixelSize * image.width * image.height)};
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) return std::nullopt;
    return picture;
}

std::optional<std::vector<int32_t>> DecodeToArgb(std::span<const uint8_t> file) {
    const std::optional<Picture> picture = Decode(file);
    if (!picture) return std::nullopt;

    std::vector<int32_t> answer = {picture->width, picture->height};
    answer.reserve(answer.size() + picture->rgba.size() / kPixelSize);
    for (size_t at = 0; at < picture->rgba.size(); at += kPixelSize) {
        const uint8_t* pixel = &picture->rgba[at];
        // Opaque red, 255 0 0 255, becomes 0xFFFF0000, which is negative as an int32_t.
        answer.push_back(pixel[3] << 24 | pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
    }
    return answer;
}

std::vector<uint8_t> Encode(const Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0) return {};
    // libpng takes the buffer's size on trust, so a short one would be read past its end.
    if (picture.rgba.size() != kPixelSize * picture.width * picture.height) return {};

    png_image image = {.version = PNG_IMAGE_VERSION,
                       .width = static_cast<png_uint_32>(picture.width),
                       .height = static_cast<png_uint_32>(picture.height),
                       .format = PNG_FORMAT_RGBA,
                       .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the file; the write call then sets `size` to the bytes used, and the rest
    // is cut off.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<uint8_t> file(size);
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, picture.rgba.data(), 0, nullptr)) return {};
    file.resize(size);
    return file;
}

bool Write(const std::filesystem::path& path, const Picture& picture) {
    const std::vector<uint8_t> bytes = Encode(picture);
    // Tested before the file is opened, so a picture that cannot be encoded leaves an existing
    // file untouched.
    if (bytes.empty()) return false;

    std::ofstream file(path, std::ios::binary);
    file << std::string(bytes.begin(), bytes.end());
    // Closing flushes the last bytes, so an error there still shows in good().
    file.close();
    return file.good();
}

}  // namespace png
