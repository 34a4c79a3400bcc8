/*
 * Loads a sound bank into memory and checks its cue table before anyone can use it. Load reads the
 * whole file through the caller's allocator, then parses the cues, and gives up the bank if either
 * step fails. The Take functions each consume the front of a shared span, so the order of calls is
 * the file's layout. Cue names are views into the loaded bytes and last only as long as the bank.
 */
#include "device/audio/bank.h"

#include <algorithm>
#include <array>
#include <climits>
#include <utility>

#include "device/sound_bank.h"

namespace {

using namespace sound_bank;

// Both take from the front of `bytes`, which the caller has found long enough.
uint32_t TakeInteger(std::span<const uint8_t>& bytes) {
    // Little-endian: 44 AC 00 00 gives 0xAC44. The top byte is widened first, because shifting
    // 0x80 by 24 would not fit a signed int.
    const uint32_t value = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t{bytes[3]} << 24;
    bytes = bytes.subspan(sizeof value);
    return value;
}

// The text ends at the first zero byte. Without one it fills the field, which ReadCues recognises
// by its length.
std::string_view TakeText(std::span<const uint8_t>& bytes, size_t fieldSize) {
    const std::string_view field(reinterpret_cast<const char*>(bytes.data()), fieldSize);
    bytes = bytes.subspan(fieldSize);
    return field.substr(0, field.find('\0'));
}

Cue TakeCue(std::span<const uint8_t>& table) {
    const std::string_view name = TakeText(table, kNameSize);
    const uint32_t flags = TakeInteger(table);
    // Braced initializers run in the order written, so frames, offset and size must stay in the
    // order of the file.
    return {.name = name,
            .loops = (flags & kLoops) != 0,
            .streamed = (flags & kStreamed) != 0,
            .frames = TakeInteger(table),
            .offset = TakeInteger(table),
            .size = TakeInteger(table)};
}

// A short read counts as failure, and so does a negative result, which cmp_equal does not confuse
// with a large unsigned size.
bool ReadAll(const Asset& file, std::span<uint8_t> buffer) {
    return std::cmp_equal(AAsset_read(file.get(), buffer.data(), buffer.size()), buffer.size());
}

}  // namespace

bool IsProjectFile(AAssetManager* package, const char* name) {
    const Asset file = OpenAsset(package, name);
    std::array<uint8_t, kProjectSize> content{};
    if (!file || !ReadAll(file, content)) return false;
    std::span<const uint8_t> rest = content;
    return TakeText(rest, kProjectMagic.size()) == kProjectMagic && TakeInteger(rest) == kSampleRate;
}

std::unique_ptr<AudioBank> AudioBank::Load(AAssetManager* package, const char* name, const char* streamName,
                                           const BankAllocator& allocator) {
    auto bank = std::make_unique<AudioBank>();
    bank->package_ = package;
    if (streamName) bank->streamName_ = streamName;
    if (!bank->ReadFile(name, allocator) || !bank->ReadCues()) return nullptr;
    return bank;
}

// The id is the index in the table; of two cues with the same name, the first is found.
std::optional<int> AudioBank::FindCue(std::string_view name) const {
    const auto cue = std::ranges::find(cues_, name, &Cue::name);
    if (cue == cues_.end()) return std::nullopt;
    return static_cast<int>(cue - cues_.begin());
}

const Cue* AudioBank::GetCue(int id) const {
    return id >= 0 && std::cmp_less(id, cues_.size()) ? &cues_[id] : nullptr;
}

bool AudioBank::ReadFile(const char* name, const BankAllocator& allocator) {
    const Asset file = OpenAsset(package_, name);
    if (!file) return false;
    size_ = AAsset_getLength(file.get());
    // A length of -1 becomes a huge unsigned value and fails the upper limit. That limit also
    // keeps the size within what AAsset_read can return.
    if (size_ < kHeaderSize || size_ > INT_MAX) return false;
    // The block is paired with the release function of the same allocator, which also frees it
    // when loading fails later.
    bytes_ = {static_cast<uint8_t*>(allocator.allocate(size_)), allocator.release};
    return bytes_ && ReadAll(file, {bytes_.get(), size_});
}

bool AudioBank::ReadCues() {
    std::span<const uint8_t> table = Bytes();
    if (TakeText(table, kBankMagic.size()) != kBankMagic) return false;
    const uint32_t count = TakeInteger(table);
    // Dividing the remaining bytes avoids the overflow that multiplying an untested count could
    // cause.
    if (count > table.size() / kCueSize) return false;

    const Asset streamFile = OpenStreamFile();
    // Without a stream file the size is 0, so a streamed cue with any data is refused.
    const uint64_t streamSize = streamFile ? AAsset_getLength(streamFile.get()) : 0;
    for (uint32_t i = 0; i < count; ++i) {
        const Cue cue = TakeCue(table);
        // Added in 64 bits: in 32, an offset of 0xFFFFFFF0 and a size of 0x20 would wrap to 0x10
        // and seem to fit.
        const bool fits = uint64_t{cue.offset} + cue.size <= (cue.streamed ? streamSize : size_);
        if (!fits || cue.frames == 0 || cue.name.size() == kNameSize) return false;
        cues_.push_back(cue);
    }
    return true;
}
