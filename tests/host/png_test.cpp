/*
 * Encodes a picture of two pixels, one opaque and one clear, and checks what decoding gives back
 * and which files and pictures are refused.
 */
#include "host/png.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

const png::Picture kPicture = {2, 1, {0x11, 0x22, 0x33, 0xFF, 0x44, 0x55, 0x66, 0x00}};

TEST(Png, TheActivityAnswersArgbAndKeepsTheColourOfClearPixels) {
    // Alpha moves from the last byte to the highest: 11 22 33 FF becomes 0xFF112233.
    const std::vector<int32_t> expected = {2, 1, static_cast<int32_t>(0xFF112233), 0x00445566};
    EXPECT_EQ(png::DecodeToArgb(png::Encode(kPicture)), expected);
}

TEST(Png, RefusesWhatIsCutShortOrInconsistent) {
    const std::vector<uint8_t> file = png::Encode(kPicture);
    // The closing chunk of a PNG takes 12 bytes, so cutting 24 also damages the chunk before it.
    for (const size_t size : {size_t{0}, size_t{20}, file.size() - 24}) {
        EXPECT_EQ(png::Decode(std::span(file).first(size)), std::nullopt) << size;
    }
    // Three pixels need 12 bytes, and kPicture has 8.
    EXPECT_THAT(png::Encode({3, 1, kPicture.rgba}), testing::IsEmpty());
    // Linux lets this device be opened but fails each write as if the disk were full.
    EXPECT_FALSE(png::Write("/dev/full", kPicture));
}

}  // namespace
