#include "src/extras/charm/charm_tag.h"

#include <algorithm>
#include <span>

#include "src/extras/charm/tag_key.h"
#include "src/state/param.h"

namespace {

// An NDEF message of one short text record, in English. The accessory delivers all of it, the phone only the
// record's payload.
constexpr uint8_t kMessageStart[] = {0x03, 0x19, 0xD1, 0x01, 0x15, 'T', 0x02, 'e', 'n'};
constexpr size_t kPayloadOffset = 6;

constexpr size_t kSeedSize = 3;
constexpr size_t kItemIdSize = 4;

int UnscrambleCharmId(std::span<const uint8_t> bytes) {
    const uint8_t key = CharmTagKey(bytes.first<kSeedSize>());
    uint32_t itemId = 0;
    for (const uint8_t byte : bytes.subspan(kSeedSize, kItemIdSize)) {
        itemId = itemId << 8 | static_cast<uint8_t>(byte - key);
    }
    return paramManager->GetCharmItemIDtoCharmID(itemId);
}

}  // namespace

int CharmOnTag(const TagData& data, TagMethod method) {
    const auto prefix = std::span(kMessageStart).subspan(method == TagMethod::Phone ? kPayloadOffset : 0);
    if (!std::equal(prefix.begin(), prefix.end(), data.begin())) return 0;
    return UnscrambleCharmId(std::span(data).subspan(prefix.size()));
}
