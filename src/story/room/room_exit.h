#pragma once

#include <cstdint>
#include <optional>

#include "src/widgets/button.h"

// What a way out sounds like. A script may choose any other number, which sounds like Plain.
enum class ExitSound : uint8_t {
    Plain = 0,
    Door = 1,
    StepsAway = 2,
    Threshold = 3,
    StepsIn = 4,
    Silent = 255,  // in the move mode, where it also does without the walk on the map
};

// A way to another room: either an unseen area of the picture, such as a door, or an arrow, which shows
// only in the move mode.
class RoomExit {
public:
    // Picture 0 makes an unseen area.
    RoomExit(int picture, Rect area, uint8_t destination, Point2D onMap);

    bool IsArrow() const { return isArrow_; }
    bool WalksOnMap() const { return isArrow_ && soundType != ExitSound::Silent; }
    uint8_t Destination() const { return destination_; }
    Point2D OnMap() const { return onMap_; }

    // Leaving the room screen: the sound now, and the one that the next room opens with.
    void PlayLeavingSound() const;
    void SetRoomEnterSound() const;

    // The walk on the map.
    void StartWalkSound() const;
    void StopWalkSound() const;
    void PlayArrivalSound() const;

    oButtonObject button;
    ExitSound soundType = ExitSound::Plain;

private:
    bool isArrow_ = false;
    uint8_t destination_ = 0;
    Point2D onMap_;
};
