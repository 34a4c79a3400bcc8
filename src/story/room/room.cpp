/*
 * Runs one visit to a room as a loop of frames, each of which draws the room and then lets a chain
 * of handlers look at the input. A handler answers Nothing to pass the input on, Stay to end the
 * chain for this frame, or Leave to end the loop, by which time the next mode has been arranged
 * through systemData. Coins, announcements and popups block inside their handler and keep the room
 * on screen by calling DrawAll themselves. They pass false, so that the events and spots behind
 * them do not react.
 */
#include "src/story/room/room.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "src/core.h"
#include "src/state/param.h"
#include "src/story/room/look_ahead.h"
#include "src/story/title_question.h"
#include "src/widgets/band.h"

namespace {

constexpr int kKeeperListRoom = 88;

constexpr int kSoundCoin = 16;
constexpr int kSoundPuzzleAhead = 900;
constexpr int kSoundTalkAhead = 901;

constexpr int kDarkFrames = 2;
constexpr int kTalkIconFrames = 40;
constexpr uint32_t kMostFramesCounted = 100000;

}  // namespace

void RoomObject::Do() {
    if (!Open()) return;
    RunFramesUntil([this] { return HandleInput() == Outcome::Leave; },
                   [this] {
                       CountFrame();
                       DrawAll(true);
                       room_->dog.Process();
                   });
}

// Answers whether the room is one to be shown.
bool RoomObject::Open() {
    room_->dog.Startup();
    extraBand->SetBandID(kBandRoom);
    // Draws the room before the fade, so that the fade does not open on an empty screen.
    RunFrames(kDarkFrames, [this] { DrawAll(false); });
    if (systemData->roomEnterSound != kNoSound) sound.PlaySound(systemData->roomEnterSound);
    // Returns while the screen is still dark and leaves the intro and auto-save flags as they
    // were, for a later room to use.
    if (systemData->currentRoom == kKeeperListRoom) {
        systemData->GameMode = Mode::KeeperMode;
        return false;
    }

    draw.FadeInOnly(kQuickFade);
    if (introPrompt_) RunFramesUntil(Tapped, [this] { DrawAll(true); });
    // DrawAll plays the prompt for as long as it exists, so it has to go before the main loop
    // starts.
    introPrompt_.reset();
    systemData->roomIntroPending = false;
    autoSavePending_ = std::exchange(systemData->roomAutoSavePending, false);
    return true;
}

void RoomObject::DrawAll(bool process) {
    room_->Draw(process);
    map_.Draw();
    if (introPrompt_) introPrompt_->Play();
}

void RoomObject::CountFrame() {
    // Stops at 100000 instead of running on. BuildRoom sets the count back to 0 for each room.
    if (systemData->roomFrameCount < kMostFramesCounted) ++systemData->roomFrameCount;
}

RoomObject::Outcome RoomObject::HandleInput() {
    if (input.PressB()) {
        input.Update();  // or the dialog would take the same press for a No
        if (!AskToReturnToTitle()) return Outcome::Stay;
        draw.FadeOutOnly(kQuickFade);
        return Outcome::Leave;
    }
    // While this holds, no handler runs and the auto-save waits too. Its flag is untouched, so the
    // save follows in a later frame.
    if (room_->dog.WaitDog()) return Outcome::Nothing;

    // The exchange clears the flag even if no save slot is chosen, so this is tried once per
    // arrival.
    if (std::exchange(autoSavePending_, false) && systemData->saveSlot >= 0) {
        systemData->GameMode = Mode::Room;
        systemData->DoAutoSave();
    }
    // The order decides who gets a tap where areas overlap: a coin wins over an event, and an
    // event over an exit.
    for (const auto handle :
         {&RoomObject::HandleOptionButton, &RoomObject::HandleCoins, &RoomObject::HandleEvents,
          &RoomObject::HandleExits, &RoomObject::HandleSpots, &RoomObject::HandleMoveModeButton}) {
        if (const Outcome outcome = (this->*handle)(); outcome != Outcome::Nothing) return outcome;
    }
    return Outcome::Nothing;
}

RoomObject::Outcome RoomObject::HandleOptionButton() {
    if (!room_->optionButton.Clicked()) return Outcome::Nothing;
    systemData->GameMode = Mode::MainMenu;
    draw.FadeOutOnly();
    return Outcome::Leave;
}

RoomObject::Outcome RoomObject::HandleCoins() {
    // Takes the event that the room's script named for this kind of coin. With -1 the room simply
    // goes on.
    const auto followWith = [](int event) {
        return event == kNoEvent ? Outcome::Stay : LeaveForEvent(event);
    };
    for (RoomContents::Coin& coin : room_->hintCoins) {
        if (!coin.icon.Clicked()) continue;
        DoHintCoin(coin);
        return followWith(hintCoinEvent_);
    }
    for (RoomContents::Coin& coin : room_->secretCoins) {
        if (!coin.icon.Clicked()) continue;
        DoSecretCoin(coin);
        return followWith(secretCoinEvent_);
    }
    return Outcome::Nothing;
}

RoomObject::Outcome RoomObject::HandleEvents() {
    for (RoomContents::EventArea& area : room_->events) {
        if (!area.button.Clicked()) continue;
        const int event = area.icon.EventId();
        if (!InBareRoom()) AnnounceEvent(event);
        // Set after the announcement, because its dry run writes eventMode as well.
        systemData->eventMode = EventMode::Story;
        return LeaveForEvent(event);
    }
    return Outcome::Nothing;
}

RoomObject::Outcome RoomObject::HandleExits() {
    for (RoomExit& exit : room_->exits) {
        // Arrows belong to the move mode. RoomContents::Draw does not process their buttons
        // either.
        if (exit.IsArrow() || !exit.button.Clicked()) continue;
        exit.PlayLeavingSound();
        LeaveFor(exit.Destination(), kSlowFade);
        exit.SetRoomEnterSound();
        return Outcome::Leave;
    }
    return Outcome::Nothing;
}

RoomObject::Outcome RoomObject::HandleSpots() {
    for (RoomContents::Spot& spot : room_->spots) {
        if (!spot.button.Clicked()) continue;
        room_->popup.DoTextObj(spot.picture, spot.text, [this] { DrawAll(false); });
    }
    return Outcome::Nothing;
}

RoomObject::Outcome RoomObject::HandleMoveModeButton() {
    if (!room_->moveModeButton.Clicked()) return Outcome::Nothing;
    const Outcome outcome = DoMoveMode();
    // The flag stays true only if the move mode itself ended the room. Coming back to the normal
    // view clears it.
    systemData->moveMode = outcome == Outcome::Leave;
    return outcome;
}

void RoomObject::DoHintCoin(RoomContents::Coin& coin) {
    if (systemData->FoundHintCoin(coin.number)) return;
    TossCoin(coin);
    if (systemData->hintCoins < std::numeric_limits<int16_t>::max()) ++systemData->hintCoins;
    // Marked only after the toss, because RoomContents::DrawCoins skips coins that are found and
    // the swing would not be seen. The count above stops at 32767.
    systemData->SetFoundHintCoin(coin.number);
    room_->popup.DoHintCoinText([this] { DrawAll(false); });
}

void RoomObject::DoSecretCoin(RoomContents::Coin& coin) {
    const int charm = coin.number;
    if (systemData->secretCoinCharms.Test(charm)) return;
    TossCoin(coin);
    // After the toss for the same reason as with hint coins: a charm that is set is no longer
    // drawn.
    systemData->secretCoinCharms.Set(charm);
    systemData->AddCharmPoints(paramManager->GetCharmPoint(charm));
    room_->popup.DoSecretCoinText(charm, [this] { DrawAll(false); });
}

void RoomObject::TossCoin(RoomContents::Coin& coin) {
    sound.PlaySound(kSoundCoin);
    coin.icon.StartSwing();
    PlayOut(coin.icon);
}

// Tells the player whether a puzzle or only a talk lies ahead.
void RoomObject::AnnounceEvent(int event) {
    const auto startsIt = [event](const RoomContents::EventArea& area) {
        return area.icon.EventId() == event;
    };
    // The result is used without a test, so the event must belong to an area of this room.
    // HandleEvents takes it from one.
    oSwingButtonObject& icon = std::ranges::find_if(room_->events, startsIt)->icon;
    // Runs the event's scripts dry with this room as their target, before the real event is
    // started.
    if (IsEventGotoQuestion(event, *this)) {
        sound.PlaySound(kSoundPuzzleAhead);
        icon.StartSwing();
    } else {
        sound.PlaySound(kSoundTalkAhead);
        icon.Picture().Select("talk");
        icon.StartUpper(kTalkIconFrames);
    }
    PlayOut(icon);
}

// Blocks until the icon comes to rest. DrawAll must draw that icon in each pass, or its movement
// would not be seen.
void RoomObject::PlayOut(oSwingButtonObject& icon) {
    while (icon.Moving()) RunFrame([this] { DrawAll(false); });
    icon.Hide();
}

RoomObject::Outcome RoomObject::LeaveForEvent(int event) {
    systemData->StartEvent(event);
    draw.FadeOutOnly();
    return Outcome::Leave;
}

void RoomObject::LeaveFor(uint8_t room, int fadeStep) {
    constexpr int kNoPuzzle = -1;
    // Clears the current puzzle, so that none is carried into the next room.
    systemData->SetCurrentQuestion(kNoPuzzle);
    systemData->currentRoom = room;
    draw.FadeOutOnly(fadeStep);
    systemData->GameMode = Mode::Room;
}
