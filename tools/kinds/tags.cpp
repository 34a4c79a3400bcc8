/*
 * Makes a small tag file from each row of a section: a fixed prefix, a seed, an item id disguised
 * with a key that comes from the seed, then padding and a terminator.
 */
#include <array>

#include "src/extras/charm/tag_key.h"
#include "tools/kinds/kinds.h"

namespace {

// An NDEF message of one text record in English, whose text is the charm's bytes.
constexpr std::array<uint8_t, 9> kPrefix = {0x03, 0x19, 0xD1, 0x01, 0x15, 'T', 0x02, 'e', 'n'};
// The prefix's second byte counts what follows the first two, so the message ends after 2 + 25 =
// 27 bytes.
constexpr size_t kMessageEnd = 2 + kPrefix[1];
constexpr uint8_t kTerminator = 0xFE;
constexpr int kLargestSeed = 0xFFFFFF;

Bytes EncodeTag(uint32_t item, uint32_t seed) {
    const std::array seedBytes = {static_cast<uint8_t>(seed), static_cast<uint8_t>(seed >> 8),
                                  static_cast<uint8_t>(seed >> 16)};
    const uint8_t key = CharmTagKey(seedBytes);

    ByteWriter tag;
    tag.Append(kPrefix);
    tag.Append(seedBytes);
    // Highest byte first, unlike the seed. The sum wraps at 256: 0xFF with the key 2 is stored as
    // 0x01.
    for (const int shift : {24, 16, 8, 0}) tag.U8(static_cast<uint8_t>((item >> shift) + key));
    // Prefix, seed and item take 9 + 3 + 4 = 16 bytes, which leaves 11 zeros.
    tag.Zeros(kMessageEnd - tag.Size());
    tag.U8(kTerminator);
    return tag.Take();
}

}  // namespace

void PlanTags(const Section& section, Plan& plan) {
    section.header.End();
    for (Words& row : section.Rows()) {
        const std::string name = row.Take("name of the tag");
        if (name.find('/') != name.npos) Fail(row.Where(), "a tag's name has no folders");
        const int item = row.TakeInteger("item id");
        // The mask keeps the default within the seed's range, even for a negative item.
        const int seed = row.TakeIntegerOption("seed", item & kLargestSeed, 0, kLargestSeed);
        row.End();
        plan.AddFile(row.Where(), {"tags/" + name + ".tag", Shipping::Loose}, EncodeTag(item, seed));
    }
}
