#pragma once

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

    // Answers whether the index is safely written. When it is not, the player has been told.
    bool Save();

    // Drops whatever is damaged from the index in memory; true when nothing was. Resets the game state.
    bool CheckCRC();

    bool NoSaves() const;
    void SetCSlot(int slot);
    void SetInfo(int slot, int value);
    void SetUsed(int slot, bool on);
};
