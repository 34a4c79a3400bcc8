// A save file, checked and loaded as at a start, and then played.
// Input: the screen to go on in, the monkey's seed, the plain save.

#include "src/core.h"
#include "src/flow/reset.h"
#include "src/flow/runners.h"
#include "tests/fuzz/save_image.h"
#include "tests/monkey/prepared_games.h"

namespace {

constexpr size_t kHeadSize = 2;
constexpr int kFrames = 300;
constexpr int kModeCount = static_cast<int>(Mode::CharmBoxMode) + 1;

void LoadAndPlay(Mode mode) {
    systemData->saveIndex.Init();
    systemData->saveIndex.CheckCRC();
    OS_SetLanguage(systemData->saveIndex.language);
    systemData->DoLoad(0);
    if (mode == Mode::Reset) {
        systemData->StartEvent(kEventResume);
    } else {
        // Set after the load, so that the screen named by the input has the last word.
        systemData->GameMode = mode;
    }
    PlayOn();
}

}  // namespace

std::vector<Bytes> Seeds() {
    std::vector<Bytes> seeds;
    const std::vector<Bytes> saves = PlainSaves();
    for (uint8_t mode = 0; mode < kModeCount; ++mode) {
        // The saves take turns: mode 4 gets 4 % 3 = 1, the game midway. The order of the two head
        // bytes is the one in which Fuzz takes them.
        seeds.push_back(Joined({mode, 1}, saves[mode % saves.size()]));
    }
    return seeds;
}

void Fuzz(Input bytes) {
    const auto mode = static_cast<Mode>(TakeByte(bytes) % kModeCount);
    const uint8_t monkeySeed = TakeByte(bytes);
    WriteBytes(FilesDirectory() / "save.bin", SealedImage(bytes));
    Play(monkeySeed, kFrames, [&] { LoadAndPlay(mode); });
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    // Without a byte after the head there is no save to change. Past this line size is above 2, so
    // taking the head off the sizes cannot wrap around.
    if (size <= kHeadSize) return LLVMFuzzerMutate(data, size, maxSize);
    // Only a third of the seeds change the screen, so a save is mostly tried further on the one it
    // came with.
    if (seed % 3 == 0) data[0] = static_cast<uint8_t>(seed >> 16);
    data[1] = static_cast<uint8_t>(seed >> 8);
    return kHeadSize + MutatePlainSave({data + kHeadSize, size - kHeadSize}, maxSize - kHeadSize, seed);
}
