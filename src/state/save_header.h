#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/fixed_text.h"

// The player saves into three slots; slot k + 3 holds the automatic copy of the game in slot k.
inline constexpr int kPlayerSlots = 3;
inline constexpr int kSaveSlots = 6;
inline constexpr int kNoSlot = 255;
constexpr bool IsSaveSlot(int slot) { return slot >= 0 && slot < kSaveSlots; }
constexpr int AutoSaveSlot(int playerSlot) { return playerSlot + kPlayerSlots; }

// The layout of the backup memory.
inline constexpr int kSaveIndexSize = 4096;
inline constexpr int kSaveSlotSize = 40960;
constexpr int SaveSlotOffset(int slot) { return 0x4000 + slot * kSaveSlotSize; }

inline constexpr int kMaxVolumeLevel = 9;
inline constexpr int kDefaultVolumeLevel = 5;

using Name = FixedText<30>;
using AccountText = FixedText<68>;

// What the slot lists show of each slot, and the settings that all games share.
struct SaveHeader {
    template <typename T>
    using PerSlot = std::array<T, kSaveSlots>;

    void Save(std::span<uint8_t> block);
    // Whatever the block holds, the names and numbers are afterwards fit to show and to use.
    void Load(std::span<const uint8_t> block);
    // Lists the slot as empty.
    void ResetFile(int slot);
    // No player slot holds a game.
    bool NoSaves() const;

    bool badChecksum = false;  // of the last Load
    FixedText<16> signature;
    uint8_t cSlot = kNoSlot;  // of the game in play

    PerSlot<bool> used{};
    PerSlot<int32_t> info{};  // the place
    PerSlot<int32_t> playMinutes{};
    PerSlot<int32_t> playHours{};
    PerSlot<int32_t> foundPuzzles{};
    PerSlot<int32_t> solvedPuzzles{};
    PerSlot<Name> playerNames{};
    PerSlot<bool> clearedMarks{};

    std::array<uint8_t, 2> volumeLevels{};  // by VolumeType
    std::array<uint8_t, 8> downloadState{};
    bool termsAccepted = false;
    uint8_t language = 0;  // 0 also means that none has been chosen

    AccountText udkey;
    AccountText requestVersion;
    int8_t loginStatus = 0;  // live; not saved
    int8_t savedLoginStatus = 0;
    std::array<int16_t, 5> uploadDate{};  // year, month, day, hour, minute
};
