/*
 * Checks the padding of pictures to powers of two and the colour given to transparent texels,
 * which smoothing would otherwise mix in.
 */
#include "platform/display/texture_image.h"

#include <gtest/gtest.h>

#include "platform/color.h"

namespace {

Rgba TexelAt(const RgbaImage& image, int x, int y) {
    const uint8_t* texel = &image.rgba.at(4 * (y * image.width + x));
    return {texel[0], texel[1], texel[2], texel[3]};
}

TEST(TextureImage, PadsToPowersOfTwo) {
    // The smallest size is 8, even for 0.
    for (const auto& [size, padded] : {std::pair{0, 8}, {5, 8}, {30, 32}, {64, 64}, {100, 128}}) {
        EXPECT_EQ(PaddedSize(size), padded);
    }
}

TEST(TextureImage, BleedsWeightedColourIntoTransparentTexels) {
    RgbaImage image = Padded({5, 1, {255, 0, 0, 255, 9, 9, 9, 0, 0, 0, 255, 85, 9, 9, 9, 3, 9, 9, 9, 0}});
    BleedColor(image);
    // Weighted by alpha 255 and 85, red gives 255 * 255 / 340 = 191 and blue 255 * 85 / 340 = 63.
    EXPECT_EQ(TexelAt(image, 1, 0), (Rgba{191, 0, 63, 0}));
    EXPECT_EQ(TexelAt(image, 3, 0), (Rgba{0, 0, 255, 3}));
    EXPECT_EQ(TexelAt(image, 4, 0), (Rgba{0, 0, 255, 0})) << "sees its neighbour's new colour";
    EXPECT_EQ(TexelAt(image, 0, 1), (Rgba{255, 0, 0, 0}));
    EXPECT_EQ(TexelAt(image, 0, 7), (Rgba{255, 0, 0, 0})) << "wraps round";
    // Two rows from red: its neighbour has a new colour but alpha 0, hence no weight.
    EXPECT_EQ(TexelAt(image, 0, 2), Rgba());
}

}  // namespace
