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

void ReturnToBag() { systemData->GameMode = Mode::MainMenu; }

// The introduction the first time, then the screen. A story that reaches its goal asks for its closing
// event, which `afterClosing` follows. Then back to the bag.
template <class SideStory>
void PlaySideStory(int introduction, int seenFlag, void (*afterClosing)() = nullptr) {
    IntroduceOnce(introduction, seenFlag);
    RunScreen<SideStory>();
    if (systemData->GameMode == Mode::Event) {
        DoEvent();
        if (afterClosing) afterClosing();
    }
    ReturnToBag();
}

}  // namespace

void DoInfoMode() {
    RunScreen<InfoModeObject>();
    ReturnToBag();
}

void DoJigsaw() { PlaySideStory<qJigsawObject>(kEventJigsawIntro, kFlagJigsawIntroSeen); }

void DoJigsawNew() { PlaySideStory<JigsawObject>(kEventJigsawIntro, kFlagJigsawIntroSeen); }

void DoHotelRoom() { PlaySideStory<HotelRoomObject>(kEventHotelIntro, kFlagHotelIntroSeen); }

// The dog that has been built is named next.
void DoRobotDog() {
    PlaySideStory<RobotDogObject>(kEventDogIntro, kFlagDogIntroSeen, [] {
        systemData->GameMode = Mode::DogName;
        DoDogName();
    });
}

// The name entry takes its form from the mode.
void DoDogName() { DoNameRegist(); }
