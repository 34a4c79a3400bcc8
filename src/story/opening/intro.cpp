/*
 * Plays the opening drive as tables of parts, each a background with one text window, and holds
 * the caller until the chosen half is over. DoPart sets the scenery and loads the picture, then
 * hands over to IntroWindow, which keeps drawing the scenery while it types and waits. The car
 * pictures on the sub screen, the engine sound and the jolt come between the tables. Members are
 * destroyed in reverse order, so Stage puts the display back after the window and scenery are
 * gone.
 */
#include "src/story/opening/intro.h"

#include <utility>

#include "src/core.h"
#include "src/widgets/band.h"

// One text window, over one picture.
struct IntroObject::Part {
    IntroPicture picture = kIntroFront;
    int text = 0;
    SpeechFrame::Side side = SpeechFrame::Side::Left;
};

namespace {

using Part = IntroObject::Part;
using enum SpeechFrame::Side;

constexpr Part kSettingOut[] = {
    {kIntroFront, 1, Left},
    {kIntroFront, 2, Right},
    {kIntroEnvelope, 3, Center},
    {kIntroLetter, 4, Center},
};

// Parts play in the order of the table, not of their text numbers: 38 and 39 come between 14 and
// 15. Voice clips are counted as they play, so a part added or moved here shifts the clips of
// those after it.
constexpr Part kOnTheRoad[] = {
    {kIntroDriver, 5, Left}, {kIntroRoad, 6, Left},    {kIntroRoad, 7, Right},  {kIntroRoad, 8, Left},
    {kIntroFront, 9, Left},  {kIntroFront, 10, Right}, {kIntroFront, 11, Left}, {kIntroFront, 12, Right},
    {kIntroRoad, 13, Right}, {kIntroRoad, 14, Left},   {kIntroRoad, 38, Right}, {kIntroRoad, 39, Left},
    {kIntroRoad, 15, Right}, {kIntroSide, 16, Right},  {kIntroSide, 17, Left},
};

constexpr Part kAfterTheJolt[] = {
    {kIntroJolt, 37, Center},
    {kIntroDriver, 18, Left},
    {kIntroFront, 19, Left},
    {kIntroFront, 20, Right},
};

constexpr Part kAfterThePuzzle[] = {
    {kIntroFront, 21, Left}, {kIntroFront, 22, Right}, {kIntroSide, 23, Left},
    {kIntroSide, 24, Right}, {kIntroFront, 25, Right},
};

// The Japanese text of the first half has one pause less.
constexpr int kSecondHalfVoice = 36;
// IntroWindow uses one clip for each window and one for each "@p". The first half has 4 + 15 + 4 =
// 23 windows, so 36 leaves 13 for pauses, and 35 leaves 12. A change to those tables or texts has
// to be matched in both numbers.
constexpr int kSecondHalfVoiceJapanese = 35;

constexpr int kSoundsOfDrive = 6;
constexpr int kSoundJolt = 703;
constexpr int kSoundLetter = 720;

// In frames.
constexpr int kMusicStop = 30;
constexpr int kFirstEngineLead = 40;
constexpr int kSecondEngineLead = 45;
constexpr int kLongLook = 120;
constexpr int kShortLook = 20;
constexpr int kEngineStop = 30;
constexpr int kEngineDriveOff = 105;
constexpr int kSilenceAtEnd = 45;
constexpr int kShakeFrames = 20;

constexpr int kJoltFadeStep = 4;

// The side decides only in the views that show both speakers. Otherwise Tamo speaks at the jolt,
// and Dovric in the driver, envelope and letter views.
IntroSpeaker SpeakerOf(const Part& part) {
    const auto tamoIf = [](bool tamo) { return tamo ? IntroSpeaker::Tamo : IntroSpeaker::Dovric; };
    switch (part.picture) {
        case kIntroSide:
        case kIntroFront: return tamoIf(part.side == Left);
        case kIntroRoad: return tamoIf(part.side == Right);  // seen from behind
        default: return tamoIf(part.picture == kIntroJolt);
    }
}

void LoadPicture(IntroPicture picture) { bgManager.LoadBGXCache(Format("ibg_%i.bgx", picture)); }

// The engine is heard for engineLead frames before the car is loaded. The caller still has to fade
// the sub screen in.
void StartDriving(int engineLead) {
    sound.StartCarSound();
    video.WaitVSync(engineLead);
    bgManager.ClearSub();
    bgManager.LoadSubBGXCache("i_car4.bgx", kBG2);
}

void DriveOff() {
    draw.FadeOutOnly();
    sound.StopCarSound(kEngineDriveOff);
}

}  // namespace

IntroObject::Stage::Stage() {
    RunFrame([] { video.ClearAll(); });
    G2_SetBlendAlpha(kMaskBG0, kMaskBG1 | kMaskBG3, 15, 15);
    video.SetEventPriority();
    video.SetRoomViewSize();
    objTileManager.objPriority = 0;
}

IntroObject::Stage::~Stage() {
    bgManager.SetScrollSub(false, kBG3);
    sound.EndVoice();
    video.SetViewSize();
    G2_SetBlendAlpha(kMaskBG0, kMaskBackdrop, 0, 0);
    video.ClearAll();
    video.VSyncProcess();
}

// Members are built before this body runs, so the display is set up and the scenery loaded by the
// time the music stops.
IntroObject::IntroObject() {
    sound.StopSeq();
    video.WaitVSync(kMusicStop);
    sound.LoadOtherGroup(kSoundsOfDrive);
    extraBand->SetBandID(kBandOpening);
}

void IntroObject::Do() {
    if (systemData->introPart == 1) {
        // The first half has not run in this object, so the voice count is set by hand: the first
        // clip is 101 + 36 = 137, or 136 in Japanese.
        window_.voiceIndex = IsJapanese() ? kSecondHalfVoiceJapanese : kSecondHalfVoice;
        Do1();
    } else {
        Do0();
    }
    // Takes away the band that the constructor set, so an object serves for one Do.
    extraBand->SetBandID(kBandNone);
}

void IntroObject::Do0() {
    StartDriving(kFirstEngineLead);
    extraBand->Process();
    video.VSyncProcess();
    draw.FadeInOnlySubSlow();
    video.WaitVSync(kLongLook);
    DoParts(kSettingOut);

    // The envelope part has stopped the engine, so it starts again for the road.
    sound.StartCarSound();
    draw.FadeOutOnlySub();
    bgManager.LoadSubBGXCache("i_car5.bgx", kBG2);
    video.VSyncProcess();
    draw.FadeInOnlySub();
    video.WaitVSync(kShortLook);
    DoParts(kOnTheRoad);

    DoShakeScreen();
    DoParts(kAfterTheJolt);
    DriveOff();
}

void IntroObject::Do1() {
    StartDriving(kSecondEngineLead);
    video.VSyncProcess();
    draw.FadeInOnlySub();
    video.WaitVSync(kShortLook);
    DoParts(kAfterThePuzzle);

    sound.FadeOutStream();
    DriveOff();
    video.WaitVSync(kSilenceAtEnd);
}

void IntroObject::DoParts(std::span<const Part> parts) {
    for (const Part& part : parts) DoPart(part);
}

void IntroObject::DoPart(const Part& part) {
    scenery_.SetTamoDovricFacePosition(part.picture);
    // Background and scenery change in the same frame, so no face is drawn over the wrong picture.
    RunFrame([&] {
        LoadPicture(part.picture);
        scenery_.DrawAll();
    });

    if (part.picture == kIntroEnvelope) sound.StopCarSound(kEngineStop);
    // True for the first part only: the main screen fades in once, with the scenery already drawn,
    // and later parts simply replace the picture.
    if (!std::exchange(fadedIn_, true)) {
        RunFrame([this] { scenery_.DrawAll(); });
        draw.FadeInOnlyMain();
    }
    if (part.picture == kIntroEnvelope || part.picture == kIntroLetter) sound.PlaySound(kSoundLetter);

    window_.NewTextWindow(part.text, SpeakerOf(part), part.side);
}

void IntroObject::DoShakeScreen() {
    draw.FadeOutOnlyMain();
    // Only the background changes. The scenery still holds the view of the last part and is not
    // drawn until the next DoPart sets the jolt.
    RunFrame([] { LoadPicture(kIntroJolt); });
    draw.FadeInOnlyMain(kJoltFadeStep);

    sound.PlaySound(kSoundJolt);
    for (int frame = 0; frame < kShakeFrames; ++frame) {
        const int shift = RandomShake().y;
        // The same shift on both axes shakes the picture along a diagonal, by a new random amount
        // in each of the 20 frames.
        G2_SetBG3Offset(shift, shift);
        video.WaitVSync();
    }
}
