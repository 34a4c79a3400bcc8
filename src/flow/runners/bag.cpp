#include "src/core.h"
#include "src/extras/bonus/info_screen.h"
#include "src/extras/dog/robot_dog.h"
#include "src/extras/hotel/hotel_room.h"
#include "src/extras/jigsaw/full_screen_jigsaw.h"
#include "src/extras/jigsaw/two_screen_jigsaw.h"
#include "src/flow/runners.h"
#include "src/story/event/event_screen.h"

namespace {

// The event's script sets the flag.
void IntroduceOnce(int event, int seenFlag) {
    if (systemData->BitFlag(seenFlag)) return;
    systemData->SetCurrentEvent(event);
    RunScreen<EventScreenObject>();
}

// A side story that reaches its goal asks for its closing event.
bool PlayClosingEvent() {
    if (systemData->GameMode != Mode::Event) return false;
    DoEvent();
    return true;
}

void ReturnToBag() { systemData->GameMode = Mode::MainMenu; }

}  // namespace

void DoInfoMode() {
    RunScreen<InfoModeObject>();
    ReturnToBag();
}

void DoJigsaw() {
    IntroduceOnce(kEventJigsawIntro, kFlagJigsawIntroSeen);
    RunScreen<qJigsawObject>();
    PlayClosingEvent();
    ReturnToBag();
}

void DoJigsawNew() {
    IntroduceOnce(kEventJigsawIntro, kFlagJigsawIntroSeen);
    RunScreen<JigsawObject>();
    PlayClosingEvent();
    ReturnToBag();
}

void DoHotelRoom() {
    IntroduceOnce(kEventHotelIntro, kFlagHotelIntroSeen);
    RunScreen<HotelRoomObject>();
    PlayClosingEvent();
    ReturnToBag();
}

void DoRobotDog() {
    IntroduceOnce(kEventDogIntro, kFlagDogIntroSeen);
    RunScreen<RobotDogObject>();
    if (PlayClosingEvent()) {
        systemData->GameMode = Mode::DogName;
        DoDogName();
    }
    ReturnToBag();
}

// The name entry takes its form from the mode.
void DoDogName() { DoNameRegist(); }
