/*
 * Lets a dog visit the room to point at something not yet found. The room's script offers places,
 * Startup draws one of them by lot, and Process then moves the visit on by one step per frame: a
 * silent wait, a bark, a walk in, a pause and a fade. The entries have to be added before Startup,
 * which does nothing without them.
 */
#include "src/story/room/room_dog.h"

#include <algorithm>

#include "platform/saturate.h"
#include "src/core.h"

namespace {

constexpr int kSoundBark = 24;

constexpr int kRandomPoses = 3;
constexpr int kFirstPoseAnimation = 2;  // animation 1 is the walk
constexpr int kPercent = 100;
constexpr int kMostVisitsCounted = 999;

// In frames.
constexpr int kEntranceDelay = 180;
// The wait of 180 frames is split here: the bark comes after 140, and the walk starts 40 later.
constexpr int kBarkLead = 40;
constexpr int kPointingTime = 60;

constexpr int kWalkLength = 40;
// Must divide kWalkLength evenly. Walk stops only on the exact spot, which it reaches in 8 steps
// of 5.
constexpr int kWalkStep = 5;
constexpr int kFadeInStep = 5;
constexpr int kFaintestDrawn = 2;

}  // namespace

void oRoomDogObject::AddDogEvent(int event, Visit visit) {
    if (!systemData->EventViewed(event)) Add(kNoCoin, visit);
}

void oRoomDogObject::AddDogCoin(int coin, Visit visit) {
    if (!systemData->FoundHintCoin(coin)) Add(coin, visit);
}

void oRoomDogObject::Add(int coin, Visit visit) {
    if (!systemData->DogComplete() || entries_.full()) return;
    // Pose 0 asks for a random one from 0 to 2, which gives animations 2 to 4.
    if (visit.pose == 0) visit.pose = Random(kRandomPoses);
    visit.at = To16Bits(visit.at);
    entries_.Add({coin, visit});
}

void oRoomDogObject::Startup() {
    if (entries_.empty()) return;
    chosen_ = entries_[Random(entries_.size())];
    const Visit& visit = chosen_.visit;
    // The dog comes if the roll is no higher than its chance: with 30, a roll of 30 brings it and
    // 31 does not.
    if (visit.chance < Random(kPercent)) return;

    // It starts 40 to the right of its spot and walks left, or the other way round if mirrored:
    // for x 200, from 240 or from 160.
    picture_.position = visit.at + Point2D{visit.mirror ? -kWalkLength : kWalkLength, 0};
    timer_ = kEntranceDelay;
    alpha_ = 0;
    state_ = State::Sniffing;
}

void oRoomDogObject::Process() {
    switch (state_) {
        case State::Away: return;
        case State::Sniffing: Sniff(); break;
        case State::Barked:
            if (--timer_ == 0) state_ = State::Walking;
            break;
        case State::Walking: Walk(); break;
        case State::Pointing: Point(); break;
    }

    if (alpha_ < kFaintestDrawn) return;
    if (chosen_.visit.mirror) {
        picture_.PlayMirror(alpha_);
    } else {
        picture_.Play(alpha_);
    }
}

void oRoomDogObject::Sniff() {
    // Looked at only before the bark. If the coin is found by then, the visit is dropped and not
    // counted.
    if (systemData->FoundHintCoin(chosen_.coin)) {
        state_ = State::Away;
    } else if (--timer_ == kBarkLead) {
        sound.PlaySound(kSoundBark);
        if (systemData->dogCount < kMostVisitsCounted) ++systemData->dogCount;
        state_ = State::Barked;
    }
}

void oRoomDogObject::Walk() {
    const Visit& visit = chosen_.visit;
    picture_.position.x += visit.mirror ? kWalkStep : -kWalkStep;
    alpha_ = std::min(alpha_ + kFadeInStep, kOpaque);
    if (picture_.position != visit.at) return;

    // Added in 64 bits and then bounded, so that a huge pose from a script cannot overflow.
    picture_.Select(SaturatedInt(int64_t{visit.pose} + kFirstPoseAnimation));
    timer_ = kPointingTime;
    state_ = State::Pointing;
}

void oRoomDogObject::Point() {
    if (timer_ > 0) {
        // After 60 frames of standing still, alpha falls by one a frame, and at 0 the visit is
        // over.
        --timer_;
    } else if (--alpha_ == 0) {
        state_ = State::Away;
    }
}
