/*
 * Holds the slots and tiles and keeps two records of the layout in step: each tile knows its slot
 * index, and each slot whether it is taken. A drop finds the nearest slot, then either occupies it
 * or swaps tiles. Filled reads the slot flags, while judging goes by the tiles' slots and turns.
 * Saving and restoring copy both records by index through a byte buffer in the game state.
 */
#include "src/puzzle/tile/tile_board.h"

#include <algorithm>
#include <array>
#include <bit>

#include "src/common.h"
#include "src/state/system_data.h"

namespace {

// A slot must be nearer than this to attract a tile; otherwise the tile returns to the slot it
// came from.
constexpr float kFarthestSlot = 1000;  // pixels

// What the game state's buffer holds. It never reaches a file.
struct SavedLayout {
    std::array<int32_t, TileBoard::kMostTiles> x{};
    std::array<int32_t, TileBoard::kMostTiles> y{};
    std::array<int32_t, TileBoard::kMostTiles> slot{};
    std::array<uint8_t, TileBoard::kMostSlots> taken{};
};
using SavedBytes = std::array<uint8_t, sizeof(SavedLayout)>;
// Three arrays of 24 four-byte numbers and 64 flag bytes make 352 bytes without padding. A layout
// that outgrew the buffer would be written past its end.
static_assert(sizeof(SavedBytes) <= sizeof(SystemDataObject::tileStateBuffer));

}  // namespace

void TileBoard::AddPoint(Point2D at, bool tray) {
    // Index and number differ: a tray slot followed by two board slots has indices 0, 1, 2 and
    // numbers -1, 0, 1. Tray slots start taken, as each added tile brings its own.
    if (!slots_.full()) slots_.Add({.at = at, .number = tray ? kTray : nextSlotNumber_++, .taken = tray});
}

void TileBoard::AddTile(const AnimationShellObject& sprite) {
    // The size before adding is the index that the tray slot gets on the next line, so the tile
    // must be made first.
    if (tiles_.Add(sprite, slots_.full() ? oTileObject::kNoSlot : slots_.size())) {
        AddPoint(sprite.Position(), true);
    }
}

void TileBoard::AddTileSolution(int tile, int entry) {
    if (oTileObject* found = tiles_.Find(tile)) found->AddSolution(entry);
}

void TileBoard::Reset() {
    for (oTileObject& tile : tiles_) tile.Reset();
    for (Slot& slot : slots_) slot.taken = slot.number == kTray;
}

int TileBoard::NearestSlot(const oTileObject& tile) const {
    int nearest = tile.slot;
    float least = kFarthestSlot;
    for (int slot = 0; slot < slots_.size(); ++slot) {
        const float distance = Distance(tile.position, slots_[slot].at);
        // Of two equally near slots the one added first wins.
        if (distance >= least) continue;
        least = distance;
        nearest = slot;
    }
    return nearest;
}

// A tile for which no tray slot was left rests at its home.
void TileBoard::Put(oTileObject& tile, int slot) const {
    const Slot* place = slots_.Find(slot);
    tile.PutOn(slot, place ? place->at : tile.Home());
}

void TileBoard::RePositionTile(oTileObject& tile) {
    const int target = NearestSlot(tile);
    // Moving to a free slot changes two flags. A swap changes none, because both slots stay
    // occupied.
    if (Slot* slot = slots_.Find(target); slot && !slot->taken) {
        if (Slot* left = slots_.Find(tile.slot)) left->taken = false;
        slot->taken = true;
    } else {
        for (int other = tiles_.size() - 1; other >= 0; --other) {
            if (tiles_[other].slot != target) continue;
            Put(tiles_[other], tile.slot);
            break;
        }
    }
    // Must follow the swap, which still needs the dropped tile's old slot. A tile dropped on its
    // own slot simply snaps back into place.
    Put(tile, target);
}

void TileBoard::TurnTileOn(int slot) {
    const auto tile = std::ranges::find(tiles_, slot, &oTileObject::slot);
    if (tile != tiles_.end()) tile->Turn();
}

bool TileBoard::Filled() const {
    return std::ranges::all_of(slots_, [](const Slot& slot) { return slot.number == kTray || slot.taken; });
}

// The turns are common to all solutions, so they are tested once. After that one matching layout
// is enough, and with numSolution at 0 nothing passes.
bool TileBoard::Check() const {
    if (!TurnsMatch()) return false;
    // Beyond the entries that a tile can hold, all solutions are alike.
    for (int solution = 0; solution < std::min(numSolution, oTileObject::kMostSolutions + 1); ++solution) {
        if (Matches(solution)) return true;
    }
    return false;
}

bool TileBoard::TurnsMatch() const {
    for (int index = 0; index < solutionRotation_.size(); ++index) {
        const oTileObject* tile = tiles_.Find(index);
        // The comparison is exact and turns run from 0 to 270, so a tile turned three times
        // matches 270 but not -90. An angle without a tile must be 0.
        if (static_cast<float>(tile ? tile->rotation : 0) != solutionRotation_[index]) return false;
    }
    return true;
}

bool TileBoard::Matches(int solution) const {
    return std::ranges::all_of(tiles_, [&](const oTileObject& tile) {
        const Slot* slot = slots_.Find(tile.slot);
        return tile.CheckSolution(solution, slot ? slot->number : kTray);
    });
}

void TileBoard::SaveState() const {
    SavedLayout layout;
    for (int tile = 0; tile < tiles_.size(); ++tile) {
        layout.x[tile] = tiles_[tile].position.x;
        layout.y[tile] = tiles_[tile].position.y;
        layout.slot[tile] = tiles_[tile].slot;
    }
    for (int slot = 0; slot < slots_.size(); ++slot) layout.taken[slot] = slots_[slot].taken;

    std::ranges::copy(std::bit_cast<SavedBytes>(layout), systemData->tileStateBuffer.begin());
    systemData->tileStateSaved = true;
}

void TileBoard::RestoreState() {
    if (!systemData->tileStateSaved) return;
    SavedBytes bytes{};
    std::copy_n(systemData->tileStateBuffer.begin(), bytes.size(), bytes.begin());
    const auto layout = std::bit_cast<SavedLayout>(bytes);

    // Values return by index, so the tiles and slots must already have been added, in the same
    // order as when they were saved.
    for (int tile = 0; tile < tiles_.size(); ++tile) {
        tiles_[tile].position = {layout.x[tile], layout.y[tile]};
        tiles_[tile].slot = layout.slot[tile];
    }
    for (int slot = 0; slot < slots_.size(); ++slot) slots_[slot].taken = layout.taken[slot] != 0;
}
