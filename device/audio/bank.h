#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "device/package.h"

struct BankAllocator {
    void* (*allocate)(size_t size) = std::malloc;
    void (*release)(void* block) = std::free;
};

struct Cue {
    std::string_view name;
    bool loops = false;
    bool streamed = false;
    uint32_t frames = 0;
    uint32_t offset = 0;
    uint32_t size = 0;
};

// Whether the file is a project that this kit can play.
bool IsProjectFile(AAssetManager* package, const char* name);

// A bank file in memory. Every cue's range has been checked against the file that holds it.
class AudioBank {
public:
    // Null when a file is missing or damaged.
    static std::unique_ptr<AudioBank> Load(AAssetManager* package, const char* name, const char* streamName,
                                           const BankAllocator& allocator);

    std::optional<int> FindCue(std::string_view name) const;

    // Null for an unknown id.
    const Cue* GetCue(int id) const;

    // What a cue's offset counts in: the stream file for a streamed cue, otherwise these bytes.
    std::span<const uint8_t> Bytes() const { return {bytes_.get(), size_}; }
    Asset OpenStreamFile() const { return OpenAsset(package_, streamName_.c_str()); }

private:
    bool ReadFile(const char* name, const BankAllocator& allocator);
    bool ReadCues();

    AAssetManager* package_ = nullptr;
    std::string streamName_;
    std::unique_ptr<uint8_t[], void (*)(void*)> bytes_{nullptr, std::free};
    size_t size_ = 0;
    std::vector<Cue> cues_;
};
