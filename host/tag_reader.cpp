#include "host/tag_reader.h"

#include <algorithm>
#include <optional>
#include <span>

#include "host/java/method_table.h"
#include "host/small_file.h"

namespace {

constexpr size_t kLargestTag = 8192;

// Empty unless the memory starts with a message whose first record is a short one.
std::vector<uint8_t> FirstPayload(std::span<const uint8_t> memory) {
    enum { kTlvType, kTlvLength, kRecordFlags, kTypeLength, kPayloadLength, kType };
    constexpr uint8_t kMessage = 0x03;
    constexpr uint8_t kShortRecord = 0x10;
    constexpr uint8_t kHasId = 0x08;

    if (memory.size() < kType || memory[kTlvType] != kMessage) return {};
    if ((memory[kRecordFlags] & (kShortRecord | kHasId)) != kShortRecord) return {};

    const auto rest = memory.subspan(std::min<size_t>(kType + memory[kTypeLength], memory.size()));
    const auto payload = rest.first(std::min<size_t>(memory[kPayloadLength], rest.size()));
    return {payload.begin(), payload.end()};
}

}  // namespace

void TagReader::Bind(MethodTable& methods) {
    using Data = std::optional<std::vector<uint8_t>>;
    const auto start = [this] {
        Enter(State::Waiting);
        return true;
    };
    const auto end = [this] { Enter(State::Idle); };
    const auto state = [this] { return static_cast<int>(state_); };

    methods.Bind("NFC_Init", end);
    methods.Bind("NFC_Release", end);
    methods.Bind("NFC_CheckSupported", [] { return true; });
    methods.Bind("NFC_Start", start);
    methods.Bind("NFC_GetState", state);
    methods.Bind("NFC_GetData", [this] { return state_ == State::Read ? FirstPayload(memory_) : Data(); });
    methods.Bind("NFC_End", end);

    methods.Bind("K7TOUCH_Start", start);
    methods.Bind("K7TOUCH_GetState", state);
    methods.Bind("K7TOUCH_GetData", [this] { return state_ == State::Read ? memory_ : Data(); });
    methods.Bind("K7TOUCH_End", end);
}

bool TagReader::Present(const std::filesystem::path& tag) {
    if (!Waiting()) return false;

    const std::optional<std::string> content = ReadSmallFile(tag, kLargestTag);
    Enter(content ? State::Read : State::Failed);
    if (content) memory_.assign(content->begin(), content->end());
    return true;
}

void TagReader::Enter(State state) {
    state_ = state;
    memory_.clear();
}
