// The game state's way into a save slot and back.

#include <algorithm>

#include "src/state/play_clock.h"
#include "src/state/save_container.h"
#include "src/state/system_data.h"
#include "src/system.h"
#include "src/widgets/auto_save_icon.h"

namespace {

constexpr int kAutoSaveIconFrames = 90;
constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;

// A slot's records, in the order in which they are written. Of currentQuestion it holds only the low byte.
template <typename Record>
void ForEachRecord(SavedGame& game, uint8_t& questionByte, Record record) {
    record("QSTN", questionByte);
    record("ROOM", game.currentRoom);
    record("CRCT", game.questionCorrect);
    record("RTQS", game.questionRetry);
    record("PSQS", game.questionPassed);
    record("DSIC", game.dsicByte);
    record("DOEV", game.playFollowUpEvent);
    record("RTCT", game.retryCount);
    record("QSED", game.questionEndBG);
    record("GMST", game.GameMode);
    record("EGST", game.nextGameMode);
    record("MVMD", game.moveMode);
    record("QSST", game.questionState);
    record("EVMD", game.eventMode);
    record("CREV", game.currentEvent);
    record("EVST", game.eventState);
    record("STFL", game.storyFlag);
    record("TTFL", game.tutorialSeen);
    record("HTCN", game.foundHintCoins);
    record("NHCN", game.hintCoins);
    record("NZPT", game.charmPoints);
    record("PRIV", game.foundK7IDPrivileges);
    record("CRTM", game.playTime);
    record("INVN", game.itemSlots);
    record("BTFL", game.bitFlags);
    record("MMFL", game.memoPages);
    record("DGPT", game.dogParts);
    record("SDPT", game.dogPartsFitted);
    record("NMCR", game.carotTotal);
    record("JGSW", game.jigsawPieces);
    record("JGSP", game.jigsawPiecePos);
    record("JGSR", game.jigsawRot);
    record("HIDV", game.hotelItemsDovric);
    record("HITM", game.hotelItemsTamo);
    record("HTDV", game.hotelHintsDovric);
    record("HTTM", game.hotelHintsTamo);
    record("NWMM", game.newMemoMark);
    record("NWDG", game.newDogMark);
    record("NWHT", game.newHotelMark);
    record("NWJG", game.newJigsawMark);
    record("NWIN", game.newInfoMark);
    record("QFAV", game.qFav);
    record("MMNW", game.memoNew);
    record("IMNW", game.infoModeNew);
    record("AREV", game.araSujiEvent);
    record("DGNM", game.dogName);
    record("DGCT", game.dogCount);
    record("MMCV", game.memoCanvas);
    record("MVRT", game.movieRotate);
    record("CHRM", game.tagCharms);
    record("SCCN", game.secretCoinCharms);
    record("NJGX", game.newJigsawX);
    record("NJGY", game.newJigsawY);
    record("NJGR", game.newJigsawRot);
}

// Saving and loading share this start of FileBuffer, which LoadWifiData uses as well, so nothing
// kept there outlasts any of these calls.
std::span<uint8_t> SlotBlock() { return FileBuffer.first(kSaveSlotSize); }

}  // namespace

void SystemDataObject::SaveToFileBuffer(bool update) {
    // Comes before the records are written, because CRTM takes playTime as it stands.
    if (update) UpdateTime();
    SaveWriter writer(SlotBlock());
    auto questionByte = static_cast<uint8_t>(currentQuestion);
    ForEachRecord(*this, questionByte, [&](SaveTag tag, const auto& field) { writer.Write(tag, field); });
    writer.Close();
    loadFailed = false;
    recordSize = static_cast<uint32_t>(writer.GetSize());
}

void SystemDataObject::LoadFromFileBuffer() {
    SaveReader reader(SlotBlock());
    // Starts from the present low byte, so that a block without a QSTN record leaves the puzzle
    // unchanged.
    auto questionByte = static_cast<uint8_t>(currentQuestion);
    // Goes by the tags found in the block, not by their order, until ReadType gives 0. A field
    // whose record is absent keeps the value it had in memory.
    while (const uint32_t found = reader.ReadType()) {
        ForEachRecord(*this, questionByte, [&](SaveTag tag, auto& field) {
            if (tag.value == found) reader.Read(field);
        });
    }
    // The high byte comes from the puzzle in memory: with -1 there, a saved byte of 254 gives -2;
    // with 5 there, it gives 254.
    currentQuestion = static_cast<int16_t>((currentQuestion & ~0xFF) | questionByte);

    // The loaded values are brought back into range before other code uses them: an event outside
    // the table becomes 0, and an unknown event mode becomes Story.
    SetCurrentEvent(currentEvent);
    if (eventMode != EventMode::FollowUp) eventMode = EventMode::Story;
    playTime = std::clamp<int64_t>(playTime, 0, kMaxPlayTime);

    roomIntroPending = false;
    // Known only after the last record, when the fields have already been overwritten.
    loadFailed = reader.Bad();
    // Time that ran before the load does not count towards the loaded game.
    tickBase = SecondsRun();
    recordSize = static_cast<uint32_t>(reader.GetSize());
}

bool SystemDataObject::DoSave(int slot, bool update) {
    const bool automatic = slot >= kPlayerSlots;
    if (!IsSaveSlot(slot) || (automatic && !AutoSavesOpen())) return false;

    // Also brings playTime up to date when asked, which must happen before DescribeGame lists it;
    // so the index and the record show the same time.
    SaveToFileBuffer(update);
    if (!saveIndex.SaveGame(slot, SlotBlock(), [&](SaveHeader& index) { DescribeGame(index, slot); })) {
        return false;
    }
    // An automatic slot belongs to the player slot with the same remainder: kPlayerSlots + 1 goes
    // with slot 1. After a failed write the game keeps the slot it had.
    saveSlot = slot % kPlayerSlots;
    if (automatic) SetAutoSaveIcon(kAutoSaveIconFrames);
    return true;
}

// A game that has no slot yet has saveSlot at -1 and is not copied.
bool SystemDataObject::DoAutoSave() { return saveSlot >= 0 && DoSave(AutoSaveSlot(saveSlot), true); }

bool SystemDataObject::AutoSavesOpen() const {
    return autoSaveAllowed && Puzzle(kPuzzleBeforeAutoSaves).FollowUpDone() && currentEvent != kEventEpilogue;
}

void SystemDataObject::DescribeGame(SaveHeader& index, int slot) const {
    // Seconds are dropped: 7384 seconds are 123 minutes, listed as 2 hours and 3 minutes. The
    // upper limit of GetTime keeps the hours at 99 or below.
    const int minutes = GetTime(false) / kSecondsPerMinute;
    index.info[slot] = slotInfo;
    index.playHours[slot] = minutes / kMinutesPerHour;
    index.playMinutes[slot] = minutes % kMinutesPerHour;
    index.foundPuzzles[slot] = GetFoundNumber();
    index.solvedPuzzles[slot] = GetSolvedNumber();
    index.playerNames[slot] = playerName;
    index.clearedMarks[slot] = BitFlag(kFlagGameCleared);
}

bool SystemDataObject::DoLoad(int slot) {
    // The slot number is checked first, since it then serves as an index.
    if (!IsSaveSlot(slot) || !saveIndex.used[slot]) return false;

    // Clears what an earlier user of the buffer left, so that it cannot be taken for this slot's
    // records.
    std::ranges::fill(SlotBlock(), 0);
    if (!systemDS.ReadSRAM(SaveSlotOffset(slot), SlotBlock())) {
        // The game in memory must not take over a slot whose own game may be sound.
        loadFailed = true;
        // Leaves before saveSlot changes, so the game in memory stays with its former slot.
        return false;
    }
    LoadFromFileBuffer();

    saveSlot = slot % kPlayerSlots;
    saveIndex.SetCSlot(slot);
    // The index can only add the cleared flag; an unset mark does not remove one that the records
    // hold.
    if (saveIndex.clearedMarks[slot]) SetBitFlag(kFlagGameCleared);
    // The place and the player's name have no record in the block; the index is their only source.
    slotInfo = saveIndex.info[slot];
    playerName = saveIndex.playerNames[slot];
    loadedGameAtStart = slotInfo == kSlotInfoBeforeOpening;
    return !loadFailed;
}
