/*
 * Serves reads and writes of stretches of the save file. A read takes just its stretch, while a
 * write loads the whole file, changes it in memory and replaces it, so a step that fails before
 * the replacement leaves the file untouched. Both leave their outcome in one shared code, which
 * the next request overwrites.
 */
#include "platform/files/card.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "platform/bridges/storage.h"
#include "platform/files/disk_file.h"

namespace {

CardResult cardResultCode = CardResult::Success;

Path SavePath() { return CARD_GetFileName("save.bin"); }

// The offset is checked first, so the subtraction cannot go negative before the cast. At offset
// 0x3FFF0, 16 bytes fit and 17 do not.
bool LiesOnMedium(int offset, size_t size) {
    return offset >= 0 && offset <= kBackupSize && size <= static_cast<size_t>(kBackupSize - offset);
}

bool Read(int offset, std::span<uint8_t> buffer) {
    if (!LiesOnMedium(offset, buffer.size())) return false;
    const DiskFile file(SavePath().c_str(), DiskFile::Access::Read);
    // With 100 bytes stored, reading 20 from offset 90 fetches 10; from offset 100 on it fetches
    // none and still succeeds.
    const int64_t stored = std::clamp<int64_t>(file.Length() - offset, 0, std::ssize(buffer));
    return file.IsOpen() && file.ReadAll(offset, buffer.first(stored));
}

// A file that exists but cannot be read must not be taken for a blank one: its saves would be wiped.
bool ReadImage(const Path& path, std::vector<uint8_t>& image) {
    // No file counts as an empty image, from which the first write starts.
    if (IsMissingFile(path.c_str())) return true;
    // Opened for update, so that a write-protected file is not replaced either.
    const DiskFile file(path.c_str(), DiskFile::Access::Update);
    if (!file.IsOpen() || file.Length() > INT_MAX) return false;
    image.resize(file.Length());
    return file.ReadAll(0, image);
}

bool Write(int offset, std::span<const uint8_t> data) {
    const Path path = SavePath();
    std::vector<uint8_t> image;
    if (!LiesOnMedium(offset, data.size()) || !ReadImage(path, image)) return false;
    // Fills a short or empty image up with zeros, so that the copy fits, and keeps the extra bytes
    // of a longer one.
    image.resize(std::max<size_t>(image.size(), kBackupSize));
    std::ranges::copy(data, image.begin() + offset);
    return ReplaceFile(path.c_str(), image);
}

}  // namespace

void CARD_ReadEepromAsync(int offset, std::span<uint8_t> buffer) {
    cardResultCode = Read(offset, buffer) ? CardResult::Success : CardResult::Failure;
}

void CARD_WriteAndVerifyEepromAsync(int offset, std::span<const uint8_t> data) {
    cardResultCode = Write(offset, data) ? CardResult::Success : CardResult::Failure;
}

CardResult CARD_GetResultCode() { return cardResultCode; }

bool CARD_IsBlank() { return IsMissingFile(SavePath().c_str()); }
