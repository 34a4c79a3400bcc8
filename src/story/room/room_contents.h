#pragma once

#include <cstdint>

#include "src/fixed_vector.h"
#include "src/graphics/animation_swap.h"
#include "src/story/room/room_dog.h"
#include "src/story/room/room_exit.h"
#include "src/story/room/room_popup.h"
#include "src/widgets/auto_save_icon.h"
#include "src/widgets/swing_button.h"

// Everything on the room screen's lower half: what the room's parameter script adds, and the controls. A
// walk to the next room replaces it as a whole.
struct RoomContents {
    // A person or a thing that starts an event.
    struct EventArea {
        oButtonObject button;
        AnimationSwapObject picture;  // may have no sheet
        oSwingButtonObject icon;      // knows the event
    };
    struct Coin {
        oSwingButtonObject icon;
        int number = 0;  // of the hint coin, or of the charm
    };
    using Coins = FixedVector<Coin, 16>;
    // Something to examine.
    struct Spot {
        oButtonObject button;
        uint8_t picture = 0;
        int text = 0;
    };

    // Also shows the current room's background, if it has one.
    RoomContents();

    // One frame. Without `process`, the event icons and the spots ignore the pen.
    void Draw(bool process);
    // One frame of the move mode, which shows the ways out and little else.
    void DrawExits();
    // Where the marker of an exit without an arrow stands.
    Rect MarkerArea(const RoomExit& exit) const;

    FixedVector<EventArea, 16> events;
    Coins hintCoins;
    Coins secretCoins;
    FixedVector<RoomExit, 8> exits;
    FixedVector<Spot, 16> spots;
    FixedVector<AnimationSwapObject, 10> characters;
    FixedVector<AnimationShellObject, 16> backgroundObjects;
    oRoomDogObject dog;

    oButtonObject optionButton;
    oButtonObject moveModeButton;
    RoomPopup popup;

private:
    void DrawScenery();
    void DrawCoins();

    AnimationShellObject doorMarker_{"exit_door.spr"};
    oAutoSaveIconObject autoSaveIcon_;
};

// One room is only there to be looked at: it has no buttons, and its events give no sign of themselves.
bool InBareRoom();
