/*
 * Runs the room, the event and the bag, the modes between which the story moves.
 */
#include "src/core.h"
#include "src/extras/index/jiten.h"
#include "src/flow/main_loop.h"
#include "src/flow/runners.h"
#include "src/story/bag/main_menu.h"
#include "src/story/event/event_screen.h"
#include "src/story/room/room.h"

void DoRoom() {
    // In room 3 this runs room3_in.gds. The script may change the mode, so the room opens only if
    // the mode is Room once the loop ends.
    RunScript(Format("/script/rooms/room%i_in.gds", systemData->currentRoom));
    while (!ModeIsLeftToGameMain()) MainLoop();
    if (systemData->GameMode != Mode::Room) return;

    overlayLayer->SetType(kOverlayRoom);
    RunScreen<RoomObject>();
}

void DoEvent() {
    overlayLayer->SetType(systemData->currentEvent == kEventResume ? kOverlayResumeEvent : kOverlayEvent);
    RunScreen<EventScreenObject>();
    // currentEvent is read after the screen, and this mode overrides any that the event chose.
    if (systemData->currentEvent == kEventTopSecret) systemData->GameMode = Mode::TopSecretTopMode;
}

void DoMainMenu() {
    ResetJiten();
    RunScreen<MainMenuObject>();
}
