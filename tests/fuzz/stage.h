// What the fuzzers share: the engine, started once against the sample. The game runs on the fuzzer's own
// thread, and a monkey supplies the input of each frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "host/activity.h"

using Input = std::span<const uint8_t>;
using Bytes = std::vector<uint8_t>;

// Each fuzzer defines these two. The seeds are written beside the program, where its corpus grows as well.
std::vector<Bytes> Seeds();
void Fuzz(Input bytes);

// Runs `play` until it returns, has ended this many frames, loops without end in a script, or has kept the
// processor busy for some seconds. Afterwards the game's state is as before and the screens are empty.
void Play(uint32_t monkeySeed, int frames, const std::function<void()>& play);

// For what is wrong without being a crash.
void Require(bool holds, const char* what);

Activity& Desktop();
std::filesystem::path FilesDirectory();

// While it lives, the English game finds this in place of a file of the data tree such as "/font/font.dat".
class ScopedData {
public:
    ScopedData(std::string_view path, Input content);
    ~ScopedData();

private:
    std::string name_;
};

// The sample's files in and below a folder of the data tree, by name.
std::vector<std::filesystem::path> SampleFiles(std::string_view folder, std::string_view extension);

Bytes ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, Input content);

inline std::string_view AsText(Input bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Removes the first byte and answers it; 0 when there is none.
inline uint8_t TakeByte(Input& bytes) {
    if (bytes.empty()) return 0;
    const uint8_t first = bytes.front();
    bytes = bytes.subspan(1);
    return first;
}

inline Bytes Joined(Bytes head, Input rest) {
    head.insert(head.end(), rest.begin(), rest.end());
    return head;
}

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);
