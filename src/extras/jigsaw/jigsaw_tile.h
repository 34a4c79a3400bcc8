#pragma once

#include "src/extras/jigsaw/jigsaw.h"

// A piece of the two-screen jigsaw. It is dragged by its middle and turned by the grip around that.
class oTileJigsawObject {
public:
    // Slots 0 to 19 are the board. A piece from the tray waits on the placing spot.
    static constexpr int kPlacingSpot = kJigsawPieces;

    // As the game state has it.
    explicit oTileJigsawObject(int piece);
    void Store() const;

    int Piece() const { return piece_; }
    bool InTray() const { return place_ == Place::Tray; }
    // On the board or its placing spot.
    bool OnBoard() const { return place_ == Place::Board; }
    bool LiesOn(int slot) const { return OnBoard() && slot_ == slot; }
    int Slot() const { return slot_; }
    int NearestSlot() const;
    Point2D Center() const;

    void PutOn(int slot);
    void PutInTray() { place_ = Place::Tray; }
    // Out of the tray, and nowhere until it is put on a slot.
    void Lift() { place_ = Place::Nowhere; }

    bool TouchingMiddle() const;
    bool TouchingRot() const;
    void FollowPen();
    // Degrees clockwise from the right, seen from the centre.
    float GetAngleToPen() const;

    // A frame's way toward the nearest quarter turn.
    void Settle();
    bool Settled() const { return ToInt(rotation) % kRightAngle == 0; }

    void Draw();

    Point2D at;          // its top-left corner
    float rotation = 0;  // degrees

private:
    enum class Place { Nowhere, Tray, Board };

    Point2D Size() const { return {sprite_.CurrentWidth(), sprite_.CurrentHeight()}; }

    int piece_ = 0;
    AnimationShellObject sprite_;
    Place place_ = Place::Nowhere;
    int slot_ = 0;
};
