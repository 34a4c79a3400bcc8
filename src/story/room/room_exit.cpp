/*
 * Turns an exit's sound type into sounds for the two ways of leaving: straight out of the room
 * screen, or by a walk on the map. On the direct way the leaving sound plays at once, and the
 * entering sound waits in systemData for the next room. On a walk, StartWalkSound, StopWalkSound
 * and PlayArrivalSound belong together, in that order.
 */
#include "src/story/room/room_exit.h"

#include "src/core.h"

namespace {

constexpr int kSoundLeave = 50;
constexpr int kSoundArrive = 51;
constexpr int kSoundDoorOpens = 54;
constexpr int kSoundDoorShuts = 55;
constexpr int kSoundStepsAway = 58;
constexpr int kSoundStepsIn = 59;

struct Sounds {
    int leaving = kSoundLeave;
    std::optional<int> entering = kSoundArrive;  // none keeps the last exit's
    bool footsteps = false;                      // a walk has them in place of the leaving sound
    std::optional<int> afterWalk;
};

// Fields that a case does not name keep their defaults. StepsAway, for example, leaves with 58,
// keeps the last exit's entering sound, and ends a walk in silence because afterWalk is empty.
Sounds SoundsOf(ExitSound type) {
    switch (type) {
        case ExitSound::Door:
            return {.leaving = kSoundDoorOpens, .entering = kSoundDoorShuts, .afterWalk = kSoundDoorShuts};
        case ExitSound::StepsAway: return {.leaving = kSoundStepsAway, .entering = std::nullopt};
        case ExitSound::Threshold: return {.afterWalk = kSoundArrive};
        case ExitSound::StepsIn:
            return {.entering = kSoundStepsIn, .footsteps = true, .afterWalk = kSoundStepsIn};
        default: return {.footsteps = true};
    }
}

}  // namespace

RoomExit::RoomExit(int picture, Rect area, uint8_t destination, Point2D onMap)
    : button(area), isArrow_(picture > 0), destination_(destination), onMap_(onMap) {
    // Picture 0 stops here, so an unseen area gets no sheet, is not always drawn and does not
    // blink.
    if (!isArrow_) return;
    button.Setup(area.Origin(), Format("exit_%i.spr", picture));
    button.SetAlwaysDraw(true);
    button.blink = true;
}

void RoomExit::PlayLeavingSound() const { sound.PlaySound(SoundsOf(soundType).leaving); }

void RoomExit::SetRoomEnterSound() const {
    if (const auto entering = SoundsOf(soundType).entering) systemData->roomEnterSound = *entering;
}

void RoomExit::StartWalkSound() const {
    // Heard only if the next room's entry script ends the room screen.
    systemData->roomEnterSound = soundType == ExitSound::Threshold ? kSoundClick : kNoSound;
    if (SoundsOf(soundType).footsteps) {
        sound.StartMoveSound();
    } else {
        PlayLeavingSound();
    }
}

void RoomExit::StopWalkSound() const {
    // These two began the walk with a single sound from PlayLeavingSound, not with the move sound.
    if (soundType != ExitSound::Door && soundType != ExitSound::StepsAway) sound.StopMoveSound();
}

void RoomExit::PlayArrivalSound() const {
    if (const auto arrival = SoundsOf(soundType).afterWalk) sound.PlaySound(*arrival);
}
