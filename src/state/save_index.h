#pragma once

#include <functional>

#include "src/state/save_header.h"

// The save index on the backup memory.
class SRAMIndexObject : public SaveHeader {
public:
    SRAMIndexObject() { Reset(); }

    // No games, and the default settings.
    void Reset();

    // Reads the index, or writes a fresh one when there is no save file, and applies its volumes.
    void Init();
    void ApplyVolumes() const;

    // There is a save file, but it could not be read. It may hold games that this index does not list, so
    // nothing may be written over it, or be taken for a copy of it.
    bool Unread() const { return unread_; }

    // Answers whether the index is safely written. When it is not, the player has been told.
    bool Save();

    // The same for a game's block together with its entry, which `describe` fills in. A player slot's
    // automatic copy goes in the same write. On failure, the medium and the index are as they were.
    bool SaveGame(int slot, std::span<const uint8_t> block, const std::function<void(SaveHeader&)>& describe);

    // Drops whatever is damaged from the index in memory; true when nothing was. Resets the game state.
    bool CheckCRC();

    void SetCSlot(int slot);
    void SetInfo(int slot, int value);
    void SetUsed(int slot, bool on);

private:
    void ReadFromMedium();
    bool MayOverwrite(int slot);
    bool DropDamagedSlots();

    bool unread_ = false;
};

// Tells the player that a write has failed.
void ShowSaveFailure();
