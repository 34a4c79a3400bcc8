#include "src/core.h"
#include "src/extras/bonus/info_screen.h"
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
    // JOIN RunScreen<qJigsawObject>();
    PlayClosingEvent();
    ReturnToBag();
}

void DoJigsawNew() {
    IntroduceOnce(kEventJigsawIntro, kFlagJigsawIntroSeen);
    // JOIN RunScreen<JigsawObject>();
    PlayClosingEvent();
    ReturnToBag();
}

void DoHotelRoom() {
    IntroduceOnce(kEventHotelIntro, kFlagHotelIntroSeen);
    // JOIN RunScreen<HotelRoomObject>();
    PlayClosingEvent();
    ReturnToBag();
}

void DoRobotDog() {
    IntroduceOnce(kEventDogIntro, kFlagDogIntroSeen);
    // JOIN RunScreen<RobotDogObject>();
    if (PlayClosingEvent()) {
        systemData->GameMode = Mode::DogName;
        DoDogName();
    }
    ReturnToBag();
}

// The name entry takes its form from the mode.
void DoDogName() { DoNameRegist(); }
