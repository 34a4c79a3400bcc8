// The handheld's backup memory, kept as "save.bin" in the files directory. Despite their names, reads and
// writes are complete when they return.
#pragma once

#include <cstdint>
#include <span>

inline constexpr int kBackupSize = 0x40000;

enum class CardResult { Success, Failure };

// Bytes beyond the end of a short file, and all of them when there is no file, stay as they were.
void CARD_ReadEepromAsync(int offset, std::span<uint8_t> buffer);

// All or nothing: whatever fails and whenever the process dies, the file has its old content or its new.
void CARD_WriteAndVerifyEepromAsync(int offset, std::span<const uint8_t> data);

// Of the last read or write.
CardResult CARD_GetResultCode();

// True only when there certainly is no save file, as opposed to one that cannot be read.
bool CARD_IsBlank();

// A file needs none of the cartridge's protocol.
inline void CARD_Init() {}
inline int CARD_LockBackup(int lockId) { return lockId; }
inline int CARD_UnlockBackup(int lockId) { return lockId; }
inline void CARD_IdentifyBackup(int /*type*/) {}
inline bool CARD_WaitBackupAsync() { return true; }
inline bool CARD_IsBackupEeprom() { return true; }
