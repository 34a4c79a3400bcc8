/*
 * Saves and loads the slot index through one shared list of tags and fields, so both directions
 * cover the same fields. Loading matches records by tag, then forces the numbers into range,
 * whether or not the block passed its check.
 */
#include "src/state/save_header.h"

#include <algorithm>

#include "platform/os.h"
#include "src/state/save_container.h"
#include "src/state/story_ids.h"

namespace {

constexpr std::string_view kEmptySlotName = "♪ワンボ♪";
constexpr int kMaxMinutes = 59;
constexpr int kMaxHours = 99;
constexpr int kMaxDatePart = 9999;

// The index's records, in the order in which they are written.
template <typename Record>
void ForEachRecord(SaveHeader& index, Record record) {
    // A tag needs exactly four characters to compile, hence the space in "MIN ". A field missing
    // from this list is neither saved nor loaded, as with loginStatus and badChecksum.
    record("SGNT", index.signature);
    record("SLOT", index.cSlot);
    record("USED", index.used);
    record("INF2", index.info);
    record("MIN ", index.playMinutes);
    record("HOUR", index.playHours);
    record("FNPZ", index.foundPuzzles);
    record("SLPZ", index.solvedPuzzles);
    record("NAME", index.playerNames);
    record("CLAR", index.clearedMarks);
    record("VOLM", index.volumeLevels);
    record("DNLD", index.downloadState);
    record("TERM", index.termsAccepted);
    record("LANG", index.language);
    record("UDKY", index.udkey);
    record("RQVR", index.requestVersion);
    record("K7ST", index.savedLoginStatus);
    record("DATE", index.uploadDate);
}

template <typename Number, size_t N>
void LimitAll(std::array<Number, N>& numbers, int most) {
    // Takes the nearest bound: 75 minutes become 59, and -3 become 0.
    for (Number& number : numbers) number = static_cast<Number>(std::clamp<int>(number, 0, most));
}

void MakeHarmless(SaveHeader& index) {
    // kNoSlot is 255 and so passes through this unchanged.
    if (index.cSlot >= kSaveSlots) index.cSlot = kNoSlot;
    LimitAll(index.playMinutes, kMaxMinutes);
    LimitAll(index.playHours, kMaxHours);
    LimitAll(index.foundPuzzles, kLastPuzzle);
    LimitAll(index.solvedPuzzles, kLastPuzzle);
    LimitAll(index.uploadDate, kMaxDatePart);
    for (uint8_t& level : index.volumeLevels) {
        // Unlike the clamped numbers, a level out of range falls back to the default: 200 becomes
        // 5, not 9.
        if (level > kMaxVolumeLevel) level = kDefaultVolumeLevel;
    }
    if (index.language >= kLanguageCount) index.language = 0;
    if (index.savedLoginStatus < 0) index.savedLoginStatus = 0;
}

}  // namespace

void SaveHeader::Save(std::span<uint8_t> block) {
    SaveWriter writer(block);
    ForEachRecord(*this, [&](SaveTag tag, const auto& field) { writer.Write(tag, field); });
    writer.Close();
    badChecksum = false;
}

void SaveHeader::Load(std::span<const uint8_t> block) {
    SaveReader reader(block);
    // Ends at tag 0, which a bad block gives at once. Fields without a record keep the values they
    // had before the call, so a caller who wants defaults must set them first.
    while (const uint32_t found = reader.ReadType()) {
        ForEachRecord(*this, [&](SaveTag tag, auto& field) {
            if (tag.value == found) reader.Read(field);
        });
    }
    MakeHarmless(*this);
    badChecksum = reader.Bad();
    // The live status starts from the saved one, after MakeHarmless has raised a negative value to
    // 0.
    loginStatus = savedLoginStatus;
}

// Touches only this slot's entries; cSlot stays as it is even if it names this slot.
void SaveHeader::ResetFile(int slot) {
    if (!IsSaveSlot(slot)) return;
    used[slot] = false;
    info[slot] = 0;
    playMinutes[slot] = 0;
    playHours[slot] = 0;
    foundPuzzles[slot] = 0;
    solvedPuzzles[slot] = 0;
    playerNames[slot] = kEmptySlotName;
    clearedMarks[slot] = false;
}

// Looks at the first three entries only, so an index with nothing but automatic copies still
// counts as having no saves.
bool SaveHeader::NoSaves() const { return std::count(used.begin(), used.begin() + kPlayerSlots, true) == 0; }
