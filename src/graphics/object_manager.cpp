/*
 * Keeps a list of borrowed sprites for a screen, moves them in ProcessAll and draws them in list
 * order in DrawAll. A sprite's index in the list is also its speaker number, so the two Kuchi
 * setters steer a mouth without holding the sprite. DrawAll weighs that state against the type
 * each sprite reports.
 */
#include "src/graphics/object_manager.h"

#include <algorithm>

#include "src/widgets/band.h"

std::unique_ptr<ObjectManagerObject> objManager;
std::unique_ptr<ObjectManagerObject> objSubManager;

void ObjectManagerObject::Reset() {
    items_.clear();
    talking_ = false;
    speaker_ = kNoSpeaker;
}

void ObjectManagerObject::Add(MasterObject* object) { items_.Add(object); }

// The null left here is why the loops and SetDrawKuchi test an entry before they use it.
void ObjectManagerObject::Remove(const MasterObject* object) {
    std::ranges::replace(items_, object, nullptr);
}

void ObjectManagerObject::ProcessAll() {
    for (MasterObject* item : items_) {
        if (item) item->Process();
    }
}

void ObjectManagerObject::DrawAll() {
    for (int index = 0; index < items_.size(); ++index) {
        MasterObject* item = items_[index];
        if (!item) continue;
        const bool speaks = index == speaker_;
        switch (item->GetType()) {
            case kSpriteAlways: item->Draw(); break;
            case kSpriteWhileSpeaking:
                if (speaks && talking_) item->Draw();
                break;
            case kSpriteTalking: DrawTalking(*item, speaks); break;
        }
    }
    extraBand->Process();
}

// Acts only on a change of mouth: oSpriteObject's OpenMouth selects the next animation number, so
// a second call on an open mouth would step past the talking animation.
void ObjectManagerObject::DrawTalking(MasterObject& character, bool speaks) const {
    const bool closed = character.MouthClosed();
    if (speaks && talking_) {
        if (closed) character.OpenMouth();
    } else if (speaks ? closed : !closed) {
        // The speaker's open mouth is SetDrawKuchi's to close.
        character.SpriteNoTalkAnimation();
    }
    character.Draw();
}

void ObjectManagerObject::SetCurrentKuchi(int index) { speaker_ = index; }

void ObjectManagerObject::SetDrawKuchi(bool talking) {
    // Find comes first because speaker_ may be kNoSpeaker or a number beyond the list. If the
    // speaker has already changed, DrawTalking closes the former one's mouth instead.
    MasterObject* speaker = items_.Find(speaker_) ? items_[speaker_] : nullptr;
    if (!talking && speaker && speaker->GetType() == kSpriteTalking) speaker->SpriteNoTalkAnimation();
    talking_ = talking;
}
