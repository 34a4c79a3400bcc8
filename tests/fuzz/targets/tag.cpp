// A tag's memory, through both readers of the activity and the bridge to the charm that it names.

#include "platform/bridges/tag_reader.h"
#include "src/extras/charm/charm_tag.h"
#include "src/extras/charm/charms.h"
#include "src/extras/charm/tag_key.h"
#include "src/state/param.h"
#include "tests/fuzz/stage.h"

namespace {

// The method picks the same reader for start, read and end. The file has to be written before
// Present hands its path over. Answers the charm's number, or 0 if the tag names none.
int Read(Input memory, TagMethod method) {
    const bool phone = method == TagMethod::Phone;
    const std::filesystem::path tag = FilesDirectory() / "tag";
    WriteBytes(tag, memory);

    TagData data{};
    phone ? NFC_Start("") : K7TOUCH_Start();
    Desktop().Tags().Present(tag);
    const int count = phone ? NFC_GetData(data) : K7TOUCH_GetData(data);
    phone ? NFC_End() : K7TOUCH_End();
    Require(count >= 0 && count <= std::ssize(data), "no more is copied than fits");

    const int charm = CharmOnTag(data, method);
    if (charm != 0) CharmName(charm);
    return charm;
}

}  // namespace

std::vector<Bytes> Seeds() {
    constexpr uint32_t kItemId = 0x01020304;
    constexpr std::array<uint8_t, 3> kKeySeed = {7, 8, 9};
    // Ties the item to charm 1, and so must come before the Read below, which requires that
    // answer.
    paramManager->SetCharmPoint(1, 1, kItemId);

    Bytes tag = Joined({0x03, 0x19, 0xD1, 0x01, 0x15, 'T', 0x02, 'e', 'n'}, kKeySeed);
    // The id goes in from its highest byte down, and only the low byte of each sum is kept. Shift
    // 16 gives 0x0102, so 0x02 plus the key is stored.
    for (const int shift : {24, 16, 8, 0}) tag.push_back((kItemId >> shift) + CharmTagKey(kKeySeed));
    Require(Read(tag, TagMethod::Phone) == 1, "the seed is a charm");
    return {tag};
}

void Fuzz(Input bytes) {
    Read(bytes, TagMethod::Phone);
    Read(bytes, TagMethod::Accessory);
}
