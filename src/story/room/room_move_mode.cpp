// The move mode, which shows every way out at once, and the walk that changes rooms within the screen.
#include "src/core.h"
#include "src/story/room/room.h"

namespace {

// Radians. The blinking starts at its brightest.
constexpr float kFirstBlinkAngle = 1.57255f;
constexpr float kBlinkStep = 0.1f;

constexpr int kDarkFramesAfterWalk = 5;

}  // namespace

// Runs frames until an exit is taken, B is pressed or the pen is lifted elsewhere. The exits are
// asked first, because lifting the pen on one of them also meets the loop's end condition.
RoomObject::Outcome RoomObject::DoMoveMode() {
    systemData->moveModeAngle = kFirstBlinkAngle;
    systemData->moveMode = 0;
    do {
        CountFrame();
        systemData->moveModeAngle += kBlinkStep;
        DrawMoveMode();
        for (RoomExit& exit : room_->exits) {
            // An unseen area can also be taken by its marker, while an arrow answers through its
            // button alone.
            const bool byMarker = !exit.IsArrow() && pen.Released() && pen.InArea(room_->MarkerArea(exit));
            if (exit.button.Clicked() || byMarker) return TakeExit(exit);
        }
    } while (!input.PressB() && !pen.Released());
    return Outcome::Stay;
}

void RoomObject::DrawMoveMode() {
    RunFrame([this] {
        room_->DrawExits();
        map_.Draw();
    });
}

RoomObject::Outcome RoomObject::TakeExit(const RoomExit& exit) {
    if (exit.WalksOnMap()) return WalkThrough(exit);

    const bool heard = exit.soundType != ExitSound::Silent;
    if (heard) exit.PlayLeavingSound();
    LeaveFor(exit.Destination(), kQuickFade);
    if (heard) exit.SetRoomEnterSound();
    return Outcome::Leave;
}

// The exit is a copy, because its room goes away on the way.
RoomObject::Outcome RoomObject::WalkThrough(RoomExit exit) {
    // Holds for the whole walk, so that a SetMap on the way leaves the old map's picture up.
    const ScopedValue deferred(map_.subMapDeferred, true);
    autoSavePending_ = true;

    exit.StartWalkSound();
    draw.FadeOutOnlyMain(kQuickFade);
    map_.MoveToExit(exit.OnMap());
    exit.StopWalkSound();

    systemData->dsicByte = 0;
    // Must be set before the script runs, since the script's name is made from it.
    systemData->currentRoom = exit.Destination();
    RunScript(Format("/script/rooms/room%i_in.gds", systemData->currentRoom));
    // The entry script may have chosen another mode, which ends the room screen. The main screen
    // is dark already, so only the sub screen is left to fade.
    if (systemData->GameMode != Mode::Room) {
        draw.FadeOutOnlySub(kQuickFade);
        return Outcome::Leave;
    }

    // Read before the reload, which may put a new number in its place. If the number is unchanged,
    // the sub screen stays lit and only the main screen fades in; otherwise the new map is loaded
    // in the dark and both come up together.
    const int oldMap = map_.MapNumber();
    UnloadRoom();
    LoadRoom();
    const bool sameMap = map_.MapNumber() == oldMap;
    if (!sameMap) {
        draw.FadeOutOnlySub(kQuickFade);
        map_.ShowDeferredMap();
    }

    RunFrames(kDarkFramesAfterWalk, [this] { DrawAll(false); });
    exit.PlayArrivalSound();
    if (sameMap) {
        draw.FadeInOnlyMain(kQuickFade);
    } else {
        draw.FadeInOnly(kQuickFade);
    }
    return Outcome::Stay;
}
