/*
 * Pads an image to power-of-two sizes, then fills the colour of its faint texels from their
 * neighbours. Padding comes first, because BleedColor finds neighbours with a bit mask that needs
 * a power-of-two byte count.
 */
#include "platform/display/texture_image.h"

#include <algorithm>
#include <array>
#include <bit>

#include "platform/display/texture_table.h"

namespace {

constexpr int kSmallestTexture = 8;
constexpr int kFaintestVisibleAlpha = 4;

}  // namespace

// 5 gives 8, 100 gives 128, and 128 stays 128.
int PaddedSize(int texels) {
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(texels, kSmallestTexture))));
}

RgbaImage Padded(const RgbaImage& image) {
    RgbaImage padded = {PaddedSize(image.width), PaddedSize(image.height)};
    const size_t rowBytes = kTexelBytes * image.width;
    const size_t paddedRowBytes = kTexelBytes * padded.width;
    padded.rgba.resize(paddedRowBytes * padded.height);
    // Copied row by row, since a padded row may be longer than an image row.
    for (int y = 0; y < image.height; ++y) {
        std::copy_n(image.rgba.data() + y * rowBytes, rowBytes, padded.rgba.data() + y * paddedRowBytes);
    }
    return padded;
}

void BleedColor(RgbaImage& image) {
    const std::span<uint8_t> bytes = image.rgba;
    const size_t row = kTexelBytes * image.width;
    const size_t wrap = bytes.size() - 1;  // the size is a power of two
    for (size_t at = 0; at < bytes.size(); at += kTexelBytes) {
        if (bytes[at + kAlphaByte] >= kFaintestVisibleAlpha) continue;

        // Neighbours wrap around the buffer: in 8 by 8 texels, 256 bytes, the one before byte 0 is
        // (0 - 4) & 255 = 252, the last texel.
        const std::array neighbours = {(at - kTexelBytes) & wrap, (at + kTexelBytes) & wrap,
                                       (at - row) & wrap, (at + row) & wrap};
        int totalAlpha = 0;
        for (const size_t neighbour : neighbours) totalAlpha += bytes[neighbour + kAlphaByte];
        if (totalAlpha == 0) continue;

        // An average weighted by alpha: red 200 at alpha 255 and red 100 at alpha 85 give 59500 /
        // 340 = 175. Alpha itself is not changed, so a texel of alpha 0 that was filled earlier in
        // the pass still weighs nothing and does not spread its colour further.
        for (size_t channel = 0; channel < kAlphaByte; ++channel) {
            int sum = 0;
            for (const size_t neighbour : neighbours) {
                sum += bytes[neighbour + channel] * bytes[neighbour + kAlphaByte];
            }
            bytes[at + channel] = static_cast<uint8_t>(sum / totalAlpha);
        }
    }
}
