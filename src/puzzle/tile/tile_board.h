#pragma once

#include "src/fixed_vector.h"
#include "src/puzzle/tile/tile_piece.h"

// The rules of "Tile": the slots, which tile lies on which, and the judging. Every tile brings a tray slot of
// its own; the other slots make up the board.
class TileBoard {
public:
    static constexpr int kMostTiles = 24;
    static constexpr int kMostSlots = 64;

    // Setting up.

    void AddPoint(Point2D at, bool tray);
    // At the sprite's position.
    void AddTile(const AnimationShellObject& sprite);
    void AddTileSolution(int tile, int entry);
    // The turn that the next tile, from the first on, must have.
    void AddSolutionRotation(float degrees) { solutionRotation_.Add(degrees); }

    int numSolution = 0;

    // Playing.

    void Reset();
    // Puts a dropped tile on the nearest slot. A tile that lay there takes its old one.
    void RePositionTile(oTileObject& tile);
    void TurnTileOn(int slot);
    auto& Tiles() { return tiles_; }

    // Every slot of the board holds a tile.
    bool Filled() const;
    bool Check() const;

    // Keep the layout, but not the turns, in the game state for the next attempt.
    void SaveState() const;
    void RestoreState();

private:
    static constexpr int kTray = -1;

    struct Slot {
        Point2D at;
        int number = kTray;  // the board's slots count from 0
        bool taken = false;
    };

    int NearestSlot(const oTileObject& tile) const;
    void Put(oTileObject& tile, int slot) const;
    bool TurnsMatch() const;
    bool Matches(int solution) const;

    FixedVector<oTileObject, kMostTiles> tiles_;
    FixedVector<Slot, kMostSlots> slots_;
    FixedVector<float, kMostTiles> solutionRotation_;
    int nextSlotNumber_ = 0;
};
