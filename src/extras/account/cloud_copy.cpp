/*
 * Converts the save memory to and from the service's text, and decides when a copy may replace the
 * device's games. Both ways of making a copy end in ReadIndex, which lists the games that can be
 * read. TakeOver merges that list into the device's own header, writes the whole image, and only
 * then updates the header in memory.
 */
#include "src/extras/account/cloud_copy.h"

#include <algorithm>

#include "platform/files/card.h"
#include "platform/os.h"
#include "src/extras/account/cloud_text.h"
#include "src/state/save_container.h"
#include "src/state/system_data.h"
#include "src/system.h"

namespace {

std::span<uint8_t> IndexBlock(std::span<uint8_t> image) { return image.first(kSaveIndexSize); }

decltype(SaveHeader::uploadDate) Now() {
    const DateTime now = RTC_GetDateTime();
    const auto part = [](int value) { return static_cast<int16_t>(value); };
    return {part(now.year), part(now.month), part(now.day), part(now.hour), part(now.minute)};
}

// The keys, the language and the terms stay the device's own.
SaveHeader WithGamesOf(const SaveHeader& server, SaveHeader device) {
    device.used = server.used;
    device.info = server.info;
    device.playMinutes = server.playMinutes;
    device.playHours = server.playHours;
    device.foundPuzzles = server.foundPuzzles;
    device.solvedPuzzles = server.solvedPuzzles;
    device.playerNames = server.playerNames;
    device.clearedMarks = server.clearedMarks;
    device.volumeLevels = server.volumeLevels;
    device.savedLoginStatus = server.savedLoginStatus;
    return device;
}

}  // namespace

// The image has its full size whatever the text holds. Text that decodes to any other length marks
// the copy as not intact.
CloudCopy::CloudCopy(std::string_view text) : image_(kBackupSize) {
    intact_ = DecodeCloudText(text, image_) == image_.size();
    ReadIndex();
}

std::optional<CloudCopy> CloudCopy::OfDevice() {
    CloudCopy copy;
    if (systemData->saveIndex.Unread() || !systemDS.ReadSRAM(0, copy.image_)) return std::nullopt;
    // The date goes into this copy of the header and into the image; the device's own header stays
    // as it is.
    SaveHeader dated = systemData->saveIndex;
    dated.uploadDate = Now();
    dated.Save(IndexBlock(copy.image_));
    // Must come before ReadIndex, which may clear it again: the copy began from an empty text.
    copy.intact_ = true;
    copy.ReadIndex();
    return copy;
}

void CloudCopy::ReadIndex() {
    index_.Load(IndexBlock(image_));
    for (int slot = 0; slot < kSaveSlots; ++slot) {
        if (!SaveReader(std::span(image_).subspan(SaveSlotOffset(slot), kSaveSlotSize)).Bad()) continue;
        // An unreadable slot is a lost game only if the index says it was used. Otherwise it is
        // just an empty one.
        if (index_.used[slot]) intact_ = false;
        index_.ResetFile(slot);
    }
}

std::string CloudCopy::Text() const { return EncodeCloudText(image_); }

bool CloudCopy::TakeOver() {
    SRAMIndexObject& device = systemData->saveIndex;
    if (device.Unread() || index_.badChecksum) return false;
    // One game on the device is enough to refuse a copy that is not intact.
    if (!intact_ && std::ranges::count(device.used, true) > 0) return false;

    SaveHeader written = WithGamesOf(index_, device);
    written.Save(IndexBlock(image_));
    if (!systemDS.WriteSRAM(0, image_)) return false;
    // Follows the write, so a failed one leaves the header in memory matching the save memory.
    static_cast<SaveHeader&>(device) = written;
    return true;
}
