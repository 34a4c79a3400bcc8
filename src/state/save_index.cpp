#include "src/state/save_index.h"

#include <algorithm>
#include <vector>

#include "platform/bridges/movie.h"
#include "platform/bridges/ui.h"
#include "platform/files/card.h"
#include "platform/sound.h"
#include "src/state/system_data.h"
#include "src/system.h"

namespace {

constexpr std::string_view kSignature = "ATAMFIREBELLNY";

using IndexBlock = std::array<uint8_t, kSaveIndexSize>;

// A write is all or nothing, so sending everything in one leaves either the earlier game or the new one,
// whenever the process dies.
bool WriteGame(SaveHeader& index, int slot, std::span<const uint8_t> block) {
    std::vector<uint8_t> medium(kBackupSize);
    if (!CARD_IsBlank() && !systemDS.ReadSRAM(0, medium)) return false;

    if (slot < kPlayerSlots) {
        std::fill_n(medium.begin() + SaveSlotOffset(AutoSaveSlot(slot)), kSaveSlotSize, 0);
        index.used[AutoSaveSlot(slot)] = false;
    }
    std::ranges::copy(block, medium.begin() + SaveSlotOffset(slot));
    index.used[slot] = true;
    index.cSlot = static_cast<uint8_t>(slot);
    index.Save(std::span(medium).first(kSaveIndexSize));
    return systemDS.WriteSRAM(0, medium);
}

}  // namespace

void ShowSaveFailure() {
    FixedText<kTextSize> text;
    if (!systemDS.LoadText("/stext/save_failed.txt", text)) text = "The game could not be saved.";
    UI_ShowToast(text);
}

void SRAMIndexObject::Reset() {
    static_cast<SaveHeader&>(*this) = {};
    signature = kSignature;
    volumeLevels.fill(kDefaultVolumeLevel);
    for (int slot = 0; slot < kSaveSlots; ++slot) ResetFile(slot);
}

void SRAMIndexObject::Init() {
    Reset();
    ReadFromMedium();
    if (CARD_IsBlank()) Save();
    ApplyVolumes();
}

// Leaves the index alone when there is nothing to read.
void SRAMIndexObject::ReadFromMedium() {
    IndexBlock block{};
    const bool read = systemDS.ReadSRAM(0, block);
    unread_ = !read && !CARD_IsBlank();
    if (!read) return;
    Reset();
    Load(block);
    ApplyVolumes();
}

void SRAMIndexObject::ApplyVolumes() const {
    for (const VolumeType type : {kMusicVolume, kEffectVolume}) {
        SND_PlayerSetPlayerVolume(type, volumeLevels[type] * kFullVolume / kMaxVolumeLevel);
    }
    MO_SetVolume(static_cast<float>(volumeLevels[kEffectVolume]) / kMaxVolumeLevel);
}

bool SRAMIndexObject::Save() {
    SaveHeader written = *this;
    IndexBlock block{};
    written.Save(block);
    if (unread_ || !systemDS.WriteSRAM(0, block)) {
        ShowSaveFailure();
        return false;
    }
    badChecksum = false;
    return true;
}

bool SRAMIndexObject::SaveGame(int slot, std::span<const uint8_t> block,
                               const std::function<void(SaveHeader&)>& describe) {
    if (MayOverwrite(slot)) {
        SaveHeader written = *this;
        describe(written);
        if (WriteGame(written, slot, block)) {
            static_cast<SaveHeader&>(*this) = written;
            return true;
        }
    }
    ShowSaveFailure();
    return false;
}

// With an unread file the player has chosen from a list that showed every slot as empty. If the file can
// be read by now and the slot turns out to be taken, the save is refused, and the next list tells the truth.
bool SRAMIndexObject::MayOverwrite(int slot) {
    if (!unread_) return true;
    const uint8_t slotInPlay = cSlot;
    ReadFromMedium();
    cSlot = slotInPlay;

    const int playerSlot = slot % kPlayerSlots;
    return !unread_ && !used[playerSlot] && !used[AutoSaveSlot(playerSlot)];
}

bool SRAMIndexObject::CheckCRC() {
    if (unread_) ReadFromMedium();
    const bool indexDamaged = badChecksum;
    if (indexDamaged) Reset();
    const bool slotsDamaged = DropDamagedSlots();
    systemData->Init();
    return !indexDamaged && !slotsDamaged;
}

// A slot that merely cannot be read stays listed: it may be sound.
bool SRAMIndexObject::DropDamagedSlots() {
    bool dropped = false;
    for (int slot = 0; slot < kSaveSlots; ++slot) {
        if (!used[slot] || systemData->DoLoad(slot) || systemDS.backupError) continue;
        ResetFile(slot);
        dropped = true;
    }
    return dropped;
}

void SRAMIndexObject::SetCSlot(int slot) {
    if (IsSaveSlot(slot) || slot == kNoSlot) cSlot = static_cast<uint8_t>(slot);
}

void SRAMIndexObject::SetInfo(int slot, int value) {
    if (IsSaveSlot(slot)) info[slot] = value;
}

void SRAMIndexObject::SetUsed(int slot, bool on) {
    if (IsSaveSlot(slot)) used[slot] = on;
}
