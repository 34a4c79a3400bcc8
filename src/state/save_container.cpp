/*
 * The writer fills the body behind an eight-byte head, and Close goes back to put the seed and
 * checksum there. The reader undoes this in its constructor, then walks the records by tag and
 * length. The head stays unscrambled, since the seed is needed to unscramble the rest.
 */
#include "src/state/save_container.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/scramble.h"
#include "src/checksum.h"

namespace {

constexpr size_t kHeadSize = 8;  // the seed and the checksum
constexpr uint32_t kSeedOffset = 0x5A17C0DE;
constexpr uint32_t kClosingTag = 0;

size_t BodyStart(std::span<const uint8_t> block) { return std::min(kHeadSize, block.size()); }

void Scramble(std::span<uint8_t> body, uint32_t seed) { ScrambleStream(seed - kSeedOffset).Apply(body); }

// lrand48 yields 31 bits, so only the shifted second draw can set the top bit.
uint32_t DrawSeed() {
    const auto first = static_cast<uint32_t>(lrand48());
    return first | static_cast<uint32_t>(lrand48()) << 16;
}

}  // namespace

SaveWriter::SaveWriter(std::span<uint8_t> block) : block_(block), position_(BodyStart(block)) {
    std::ranges::fill(block_, 0);
}

void SaveWriter::Write(std::span<const uint8_t> bytes) {
    const size_t count = std::min(bytes.size(), block_.size() - position_);
    std::copy_n(bytes.begin(), count, block_.begin() + position_);
    position_ += count;
}

void SaveWriter::Close() {
    Put(kClosingTag);
    Put(uint32_t{0});

    const auto body = block_.subspan(BodyStart(block_));
    const uint32_t seed = DrawSeed();
    // Moves back to the head for the next two writes; the position is restored afterwards so that
    // GetSize still gives the full length.
    const size_t size = std::exchange(position_, 0);
    Put(seed);
    // Must come before Scramble, as the reader checks the unscrambled body, unused zeros included.
    Put(CalculateChecksum(body));
    position_ = size;
    Scramble(body, seed);
}

SaveReader::SaveReader(std::span<const uint8_t> block)
    : block_(block.begin(), block.end()), position_(BodyStart(block)), recordEnd_(position_) {
    ByteReader head(block_);
    const auto body = std::span(block_).subspan(position_);
    Scramble(body, head.U32());
    bad_ = head.U32() != CalculateChecksum(body) || !head.Ok();
}

uint32_t SaveReader::ReadType() {
    // Skips whatever the caller left unread, so unknown tags and longer fields do no harm to the
    // next record.
    position_ = recordEnd_;
    if (bad_) return kClosingTag;

    uint32_t tag = kClosingTag;
    uint32_t length = 0;
    recordEnd_ = block_.size();
    Read(tag);
    Read(length);
    // A length beyond the block is cut to what is left. For a first record of 4 bytes, position_
    // is 16 here and the record ends at 20.
    recordEnd_ = position_ + std::min<size_t>(length, block_.size() - position_);
    return tag;
}

void SaveReader::Read(std::span<uint8_t> bytes) {
    const size_t count = std::min(bytes.size(), recordEnd_ - position_);
    std::fill(std::copy_n(block_.begin() + position_, count, bytes.begin()), bytes.end(), 0);
    position_ += count;
}
