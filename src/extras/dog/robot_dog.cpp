/*
 * Runs the screen where the player taps parts in a bar to fit them to the dog. The constructor's
 * script supplies the parts, then Do fades in, leaves control to Assemble and fades out. A tap
 * takes the part out of the bar, flies its icon to the dog, fades it into the fitted picture and
 * then records it in systemData. The bar and the dog are drawn from systemData in every frame, so
 * those changes show at once.
 */
#include "src/extras/dog/robot_dog.h"

#include "src/core.h"
#include "src/sound/sound_ids.h"

namespace {

constexpr Point2D kBackButtonAt = {546, 433};
constexpr Point2D kMessageAt = {176, 479};
constexpr Point2D kArrowAt = {101, 441};
constexpr Rect kFirstBarPlace = {156, 436, 60, 60};
// Icons and touch areas have separate pitches: at place 4 the icon starts at x 464 and the touch
// area at 476.
constexpr int kIconPitch = 77;
constexpr int kButtonPitch = 80;
constexpr TextBlock kNameBlock = {.x = 319, .y = 431};
constexpr NumberField kCountField = {.at = {371, 484}, .places = 3, .spacing = 30, .leadingZeros = true};

constexpr int kSoundPartFlies = 620;
constexpr int kSoundPartFitted = 621;
constexpr int kSoundDogComplete = 622;

constexpr int kFlightSpeed = 15;  // pixels of height a frame
constexpr int kFadeStep = 2;
constexpr int kFramesBeforeEvent = 100;

Point2D IconPlace(int place) { return kFirstBarPlace.Origin() + Point2D{place * kIconPitch, 0}; }

}  // namespace

RobotDogObject::RobotDogObject()
    : completeAtEntry_(systemData->DogComplete()),
      scene_(
          {kOverlayRobotDog, completeAtEntry_ ? "robodog_bg2.bgx" : "robodog_bg.bgx", "robodog_top_bg.bgx"}),
      backButton_(kBackButtonAt, "dog_btn.spr", kSoundCancel),
      messageSprite_("robodog_mes.spr", kMessageAt),
      arrowSprite_("dog_arrow.spr", kArrowAt) {
    backButton_.backKey = true;
    messageSprite_.Position("pos");
    for (int id = 1; AnimationShellObject & icon : partIcons_) {
        icon = AnimationShellObject(Format("dogi_%i.spr", id++));
    }
    for (int place = 0; place < kBarPlaces; ++place) {
        partButtons_.Add(kFirstBarPlace + Point2D{place * kButtonPitch, 0});
    }
    RunScript("/script/dog/dogscript.gds", *this);

    scene_.PlaySideStoryMusic(kSoundsOfDog);
    systemData->newDogMark = false;
    if (completeAtEntry_) font.StringCenter(systemData->dogName, kNameBlock);
}

void RobotDogObject::AddDogPart(int id, Point2D at, int layer, Point2D flyTo) {
    dog_.AddPart(id, at, layer, flyTo);
}

void RobotDogObject::Do() {
    // Drawn before the fade starts, so the screen fades in with its content in place.
    RunFrames(2, [this] { DrawAll(false); });
    draw.FadeInOnly();
    if (completeAtEntry_) sound.PlaySound(kSoundDogComplete);

    Assemble();

    draw.FadeOutOnly();
    scene_.ReturnToRoomMusic();
    video.ClearScene();
}

void RobotDogObject::Assemble() {
    // Ends when the dog is complete and its event has not been seen. After the event the screen
    // stays open until the back button, which returns without starting it again.
    while (!systemData->DogComplete() || systemData->EventViewed(kEventDogFinished)) {
        RunFrame([this] { DrawAll(true); });
        if (backButton_.Clicked()) return;

        for (int place = 0; place < kBarPlaces; ++place) {
            // Read anew for each place, because a fitted part makes the held parts get sorted. 0
            // is an empty place.
            const int id = systemData->GetDogPart(place);
            if (id == 0 || !partButtons_[place].Clicked()) continue;
            // Removed before the animation, or the bar would go on showing the icon that is
            // flying.
            systemData->RemoveDogPart(place);
            DoClickPart(id, IconPlace(place));
        }
    }
    RunFrames(kFramesBeforeEvent, [this] { DrawAll(false); });
    systemData->StartEvent(kEventDogFinished);
}

void RobotDogObject::DoClickPart(int id, Point2D from) {
    sound.PlaySound(kSoundPartFlies);
    const Point2D landed = FlyIcon(id, from);
    // The icon fades out where it landed, and then the part fades in. Both loops leave out the
    // fully faded end.
    for (int alpha = kOpaque; alpha > kFadeStep; alpha -= kFadeStep) {
        RunFrame([&] {
            DrawAll(false);
            DrawIcon(id, landed, alpha);
        });
    }

    sound.PlaySound(kSoundPartFitted);
    for (int alpha = kFadeStep; alpha < kOpaque; alpha += kFadeStep) {
        // An alpha below opaque makes DogFigure show the part although it is not recorded as
        // fitted yet.
        dog_.SetAlpha(id, alpha);
        RunFrame([this] { DrawAll(false); });
    }

    // Recorded before the next frame is drawn; an opaque part that is not recorded would vanish.
    // Part ids count from 1, these flags from 0.
    systemData->SetDogPart(id - 1);
    dog_.SetAlpha(id, kOpaque);
    systemData->SortDogParts();
    if (systemData->DogComplete()) sound.PlaySound(kSoundDogComplete);
}

Point2D RobotDogObject::FlyIcon(int id, Point2D from) {
    const Point2D to = dog_.FlightTarget(id);
    const int wholeSteps = std::abs(from.y - to.y) / kFlightSpeed;
    // Height sets the length of the flight, and the width is spread over it. For 300 down and 144
    // across that is 20 steps of 7, which ends 4 pixels short, so the landing place is returned.
    // max avoids dividing by zero when the height is under one step.
    const int speedX = std::abs(from.x - to.x) / std::max(wholeSteps, 1);

    Point2D at = from;
    // Waits for an exact match, so Approach has to stop on the target height and not step past it.
    RunFramesUntil([&] { return at.y == to.y; },
                   [&] {
                       at = {Approach(at.x, to.x, speedX), Approach(at.y, to.y, kFlightSpeed)};
                       DrawAll(false);
                       DrawIcon(id, at);
                   });
    return at;
}

void RobotDogObject::DrawAll(bool process) {
    DrawIconBar();
    DrawDog();
    if (PageExists()) arrowSprite_.Play();
    // Left out during flights and fades, so the player cannot leave with a part taken from the bar
    // but not yet fitted.
    if (process) backButton_.Process(true);
    for (oButtonObject& button : partButtons_) button.Process();
}

void RobotDogObject::DrawIconBar() {
    for (int place = 0; place < kBarPlaces; ++place) {
        DrawIcon(systemData->GetDogPart(place), IconPlace(place));
    }
}

void RobotDogObject::DrawIcon(int id, Point2D at, int alpha) {
    // An empty place has id 0, which gives index -1 and draws nothing.
    if (IsIndex(id - 1, partIcons_)) partIcons_[id - 1].PlayAt(at, alpha);
}

void RobotDogObject::DrawDog() {
    // Goes by the state at entry, like the background and the name, so finishing the dog during
    // this visit does not bring up the count and message.
    if (completeAtEntry_) {
        DrawNumber(numberSprite_, systemData->dogCount, kCountField);
        messageSprite_.Play();
    }
    dog_.Draw();
}

bool RobotDogObject::PageExists() const {
    // Skips the five places of the bar. The arrow shows if any later place holds a part.
    const auto waiting = std::span(systemData->dogParts).subspan(kBarPlaces);
    return std::ranges::any_of(waiting, [](int id) { return id != 0; });
}
