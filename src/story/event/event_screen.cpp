/*
 * Plays one event by handing this object to its script, which calls back into the methods here for
 * talk, rewards, saving and movies. Do prepares the sound and the band, runs the script to its end
 * and then shows what the keeper's list has gathered. The text and reward windows share one wait
 * cursor and block until the player taps, so the script stands still meanwhile. Movie and keeper
 * scripts run inside the event's script on this same object, and so work on the same windows and
 * state.
 */
#include "src/story/event/event_screen.h"

#include "src/core.h"
#include "src/state/story_ids.h"
#include "src/story/event/rewards.h"
#include "src/story/event/save_question.h"
#include "src/story/movie/movie_player.h"
#include "src/widgets/band.h"

namespace {

// A speaker whose sprite starts left of this gets the right frame, one right of it the left frame.
constexpr int kSideDividerX = 128;
constexpr int kMovieNeverSkipped = 16;
constexpr int kDeepestNesting = 4;

// The epilogue gets its sound group but no music from here.
void StartSounds(int event) {
    if (event == kEventKeepSounds) return;
    sound.LoadEventGroup();
    if (event != kEventEpilogue) sound.AutoPlayBGM();
}

}  // namespace

EventScreenObject::Stage::Stage() {
    SetPriorities(kMainScreen, {.bg3 = 3});
    video.SetRoomViewSize();
    video.SetEventMode();
}

EventScreenObject::Stage::~Stage() {
    video.SetViewSize();
    video.ClearScene();
}

EventScreenObject::EventScreenObject() {
    sound.textSoundId = kSoundTextMiddle;
    systemData->SetEventViewed(systemData->currentEvent);
    // Set before Do runs the script, so that a mode the script names comes later and wins.
    systemData->GameMode = Mode::Room;
    systemData->roomEnterSound = kNoSound;
}

EventScreenObject::~EventScreenObject() {
    extraBand->SetBandID(kBandNone);
    if (systemData->eventMode == EventMode::FollowUp && systemData->questionCorrect) {
        systemData->CurrentPuzzle().SetFollowUpDone();
    }
}

void EventScreenObject::Do() {
    const int event = systemData->currentEvent;
    font.ClearFontScreenMain();
    // Read before the script starts, since the reward windows and adjustCharaPosition depend on it
    // through GetAdjustWinY.
    lowerOffset_ = GetUnderScreen(kSubScreen);
    StartSounds(event);
    if (event == kEventNoMoreAutoSaves) systemData->autoSaveAllowed = false;

    extraBand->SetBandID(kBandRoom);
    RunScript(Format("/script/event/e%i.gds", event), *this);
    objManager->SetCurrentKuchi(kNoSpeaker);
    objManager->SetDrawKuchi(false);
    extraBand->SetBandID(kBandNone);

    // Comes after the script because showing the list frees the sheets of the scene.
    keeperList_.Show();
    systemData->roomAutoSavePending = true;
}

// Worked out anew at each call, so a script that changes the lower viewport midway gets the right
// offset for its next window.
int EventScreenObject::GetAdjustWinY() const {
    return GX_GetViewport(kSubScreen).logical.h != 0 ? 0 : lowerOffset_;
}

// The limit stops a script that runs itself.
void EventScreenObject::RunNestedScript(std::string_view path) {
    // The event's own script runs at 0 and nested ones at 1 to 4; a request made at 4 is dropped
    // without a word.
    if (nesting_ == kDeepestNesting) return;
    const ScopedValue deeper(nesting_, nesting_ + 1);
    RunScript(path, *this);
}

void EventScreenObject::SetMap(int place, int, Point2D, int) { systemData->slotInfo = place; }

void EventScreenObject::SetMovie(int movie) {
    // Must be set before the movie's script runs, and holds until the next SetMovie.
    moviePlayer.skipAllowed = movie != kMovieNeverSkipped;
    RunNestedScript(Format("/script/event/m%i.gds", movie));
}

// Talk.

void EventScreenObject::TextWindow(int text, int speaker) {
    objManager->SetCurrentKuchi(MouthOf(speaker));
    // A centre request is used up by one text. Without one, the speaker's place overrides a side
    // that the script has set, provided the speaker has a sprite.
    if (!centerRequest_) FaceSpeaker(speaker);
    centerRequest_ = false;
    textWindow_.Show(ReadText("/etext/e%i_t%i.txt", systemData->currentEvent, text), speaker);
}

// Sprite 0 never turns the window by itself.
void EventScreenObject::FaceSpeaker(int speaker) {
    const oSpriteObject* sprite = speaker > 0 ? Sprite(speaker) : nullptr;
    if (!sprite) return;
    // A sprite at 127 gets the right frame and one at 129 the left; at exactly 128 the side stays
    // as it was.
    if (const int x = sprite->Position().x; x < kSideDividerX) {
        SetTextWindowRight();
    } else if (x > kSideDividerX) {
        SetTextWindowLeft();
    }
}

void EventScreenObject::SetTextWindowLeft() { textWindow_.SetSide(SpeechFrame::Side::Left); }
void EventScreenObject::SetTextWindowRight() { textWindow_.SetSide(SpeechFrame::Side::Right); }

void EventScreenObject::SetTextWindowCenter() {
    centerRequest_ = true;
    textWindow_.SetSide(SpeechFrame::Side::Center);
}

// Rewards.

void EventScreenObject::DoPrizeScreen(int item) { GiveItem(rewardWindow_, GetAdjustWinY(), item); }
void EventScreenObject::DoStockScreen() { AnnounceStock(rewardWindow_, GetAdjustWinY()); }
void EventScreenObject::DoDogItemScreen(int part) { GiveDogPart(rewardWindow_, GetAdjustWinY(), part); }
void EventScreenObject::DoJigsawScreen(int piece) { GiveJigsawPiece(rewardWindow_, GetAdjustWinY(), piece); }
void EventScreenObject::DoSaveScreen() { OfferToSave(rewardWindow_, GetAdjustWinY()); }

void EventScreenObject::DoFurnitureScreen(int furniture) {
    GiveFurniture(rewardWindow_, GetAdjustWinY(), furniture);
}

void EventScreenObject::DoHukamaruAddScreen(int entry) {
    GiveInfoEntry(rewardWindow_, GetAdjustWinY(), entry);
}

void EventScreenObject::LoadBabaData() { RunNestedScript("/script/keeper/babascript.gds"); }

// A reward of -1, for none, is refused like any other that does not exist.
void EventScreenObject::SetBabaParam(int puzzle, int furniture, int dogPart, int jigsawPiece) {
    // The keeper's script makes this call for each puzzle, so the others fall through here. The
    // stock notice comes last and does not depend on whether a reward was given.
    if (puzzle != systemData->currentQuestion) return;
    DoJigsawScreen(jigsawPiece);
    DoDogItemScreen(dogPart);
    DoFurnitureScreen(furniture);
    DoStockScreen();
}
