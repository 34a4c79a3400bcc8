/*
 * Turns a PNG file into RGBA bytes by letting a static method of the activity decode it. The file
 * is first cut after its IEND chunk, then the answered ints are checked against the size they
 * claim, and finally each pixel's channels are reordered. If a check fails, there is no image.
 */
#include "platform/bridges/png.h"

#include "platform/bridges/activity_call.h"
#include "platform/byte_reader.h"

namespace {

constexpr size_t kSignatureSize = 8;
constexpr size_t kChunkTypeSize = 4;
constexpr size_t kChunkCrcSize = 4;

// The activity's answer is the width, the height and then the pixels.
constexpr int kFirstPixel = 2;
constexpr int kBytesPerPixel = 4;

uint32_t ReadBigEndian(ByteReader& reader) {
    uint32_t value = 0;
    for (const uint8_t byte : reader.Bytes(sizeof value)) value = value << 8 | byte;
    return value;
}

// The file up to the end of its last chunk; nothing when the data ends before that.
std::span<const uint8_t> TrimToLastChunk(std::span<const uint8_t> file) {
    ByteReader reader(file);
    reader.Skip(kSignatureSize);
    // A chunk is length, type, data and CRC, so each turn moves on by at least 12 bytes or fails
    // the reader, which ends the loop even without an IEND.
    while (reader.Ok()) {
        const uint32_t length = ReadBigEndian(reader);
        const std::string_view type = reader.Text(kChunkTypeSize);
        reader.Skip(length);
        reader.Skip(kChunkCrcSize);
        if (reader.Ok() && type == "IEND") return file.first(reader.Position());
    }
    return {};
}

std::vector<jint> Decode(std::span<const uint8_t> png) {
    const LocalRef array = CallActivityClass("GL_LoadPNG", "([B)[I", png);
    // If the copy fails, the elements stay 0 and the caller rejects the zero width.
    std::vector<jint> answer(JNI_GetLength(array));
    JNI_CopyArray(answer, array);
    return answer;
}

}  // namespace

std::optional<RgbaImage> GL_LoadPNG(std::span<const uint8_t> file) {
    const std::span<const uint8_t> png = TrimToLastChunk(file);
    if (png.empty()) return std::nullopt;
    const std::vector<jint> answer = Decode(png);
    if (answer.size() < kFirstPixel) return std::nullopt;

    RgbaImage image = {.width = answer[0], .height = answer[1]};
    // In 64 bits, because 65536 by 65536 would overflow an int.
    const int64_t pixelCount = int64_t{image.width} * image.height;
    if (image.width <= 0 || image.height <= 0 || pixelCount > std::ssize(answer) - kFirstPixel) {
        return std::nullopt;
    }
    image.rgba.resize(pixelCount * kBytesPerPixel);
    auto out = image.rgba.begin();
    // Half-transparent red, 0x80FF0000, becomes the bytes FF 00 00 80.
    for (const jint argb : std::span(answer).subspan(kFirstPixel, pixelCount)) {
        *out++ = static_cast<uint8_t>(argb >> 16);
        *out++ = static_cast<uint8_t>(argb >> 8);
        *out++ = static_cast<uint8_t>(argb);
        *out++ = static_cast<uint8_t>(argb >> 24);
    }
    return image;
}
