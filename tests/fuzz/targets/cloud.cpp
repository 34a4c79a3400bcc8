// The text that the account service returns: as it stands, and as the plain form of a save that is sealed and
// encoded first, so that the index behind the checksums is reached.

#include <algorithm>

#include "src/core.h"
#include "src/extras/account/cloud_copy.h"
#include "src/extras/account/cloud_text.h"
#include "tests/fuzz/save_image.h"

namespace {

void CheckCoding(Input bytes) {
    Bytes decoded(bytes.size());
    const size_t count = DecodeCloudText(EncodeCloudText(bytes), decoded);
    Require(count == bytes.size() && std::ranges::equal(decoded, bytes), "bytes come back from their text");

    decoded.resize(bytes.size() / 2);
    Require(DecodeCloudText(AsText(bytes), decoded) <= decoded.size(), "decoding stops at the buffer's end");
}

void TakeOver(std::string_view text) {
    SRAMIndexObject& index = systemData->saveIndex;
    index.Reset();
    if (!CloudCopy(text).TakeOver()) return;
    index.Init();
    Require(index.CheckCRC(), "a copy that was taken over leaves a sound save");
}

}  // namespace

std::vector<Bytes> Seeds() {
    std::vector<Bytes> seeds = PlainSaves();
    const std::string text = EncodeCloudText(Input(SealedImage(seeds.back())).first(kSaveIndexSize + 1));
    seeds.emplace_back(text.begin(), text.end());
    return seeds;
}

void Fuzz(Input bytes) {
    CheckCoding(bytes);
    const bool isText = !bytes.empty() && bytes.back() == '=';
    TakeOver(isText ? std::string(AsText(bytes)) : EncodeCloudText(SealedImage(bytes)));
}
