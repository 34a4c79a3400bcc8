/*
 * Keeps an event's characters in a fixed list and carries out script operations on them by number.
 * A new character enters the list and is also registered with objManager, and its place in the
 * list is its number from then on. Operations look the sprite up through Sprite and do nothing
 * when the number is unknown. A character may have a child, itself an ordinary entry with its own
 * number, which follows its parent's fades and flip and takes over its mouth.
 */
#include "src/story/event/event_cast.h"

#include "src/core.h"

namespace {

// Only a new figure is raised; later moves are taken as they stand.
constexpr Point2D kSubSpriteRise = {0, 52};

std::optional<AnimationShellObject> LoadNamePlate(std::string_view sheet) {
    constexpr size_t kExtensionLength = std::string_view(".spr").size();
    // A name shorter than the extension must stop here, since remove_suffix may not take more than
    // there is.
    if (sheet.size() < kExtensionLength) return std::nullopt;

    sheet.remove_suffix(kExtensionLength);
    // The picture decides whether there is a plate: for "x.spr", /ani/x_n.png has to exist before
    // x_n.spr is loaded.
    if (!systemDS.FileExists(JoinPath({"/ani/", sheet, "_n.png"}))) return std::nullopt;
    return AnimationShellObject(JoinPath({sheet, "_n.spr"}));
}

}  // namespace

EventCast::Character* EventCast::Enter(Point2D at, Text sheet, Text animation) {
    Character* character = characters_.Add(To16Bits(at), sheet, animation);
    // objManager receives the address of the sprite inside the list, so entries must keep their
    // place while it is registered. A full list gives null, and nothing is registered.
    if (character) objManager->Add(&character->sprite);
    return character;
}

void EventCast::AddSprite(Point2D at, Text sheet, Text animation) {
    if (Character* character = Enter(at, sheet, animation)) character->namePlate = LoadNamePlate(sheet);
}

void EventCast::AddSpriteChild(Point2D at, Text sheet, Text animation, int parent) {
    const oSpriteObject* leader = Sprite(parent);
    // Room is checked before the parent is changed. Otherwise a full list would leave it with a
    // child that does not exist, and Enter's result could not be used unchecked below.
    if (!leader || characters_.full()) return;

    // The size before adding is the number that the child will get: with 5 characters present, it
    // is 5. A second child for the same parent replaces the first in this link, though the first
    // stays in the list.
    characters_[parent].child = characters_.size();
    oSpriteObject& child = Enter(at, sheet, animation)->sprite;
    child.SetType(kSpriteWhileSpeaking);
    // The child takes over the parent's state as it is now, and SetWithChild keeps the two
    // together later.
    child.mirror = leader->mirror;
    child.fadeLevel = leader->fadeLevel;
    // The child stands relative to its parent, at a place that its sheet names separately for the
    // mirrored case.
    child.SetPositionVariable(child.mirror ? "flip" : "pos", To16Bits(leader->Position()));
}

void EventCast::AddSubSprite(Point2D at, Text sheet, Text animation) {
    // Subtracting the rise moves the figure up: y 100 becomes 48.
    SubSpriteHost::AddSubSprite(To16Bits(at) - kSubSpriteRise, sheet, animation);
}

oSpriteObject* EventCast::Sprite(int sprite) {
    Character* character = characters_.Find(sprite);
    return character ? &character->sprite : nullptr;
}

int EventCast::ChildOf(int sprite) const {
    const Character* character = characters_.Find(sprite);
    return character ? character->child : kNoChild;
}

int EventCast::MouthOf(int speaker) const {
    // An unknown number is sorted out first, because ChildOf answers kNoChild for it too, and the
    // next line would then return it as a valid speaker.
    if (!characters_.Find(speaker)) return kNoSpeaker;
    return ChildOf(speaker) == kNoChild ? speaker : ChildOf(speaker);
}

AnimationShellObject* EventCast::NamePlateOf(int sprite) {
    Character* character = characters_.Find(sprite);
    return character && character->namePlate ? &*character->namePlate : nullptr;
}

void EventCast::LowerSprites(int offsetY) {
    // The offset is set, not added, so repeated calls do not pile up and 0 takes it back. Children
    // are in the list and move along.
    for (Character& character : characters_) character.sprite.offsetY = offsetY;
}

template <typename T>
void EventCast::SetWithChild(int sprite, T oSpriteObject::*field, T value) {
    // Without a child, the second lookup gets kNoChild, finds nothing and is skipped. A child's
    // own child is not reached.
    for (oSpriteObject* found : {Sprite(sprite), Sprite(ChildOf(sprite))}) {
        if (found) found->*field = value;
    }
}

void EventCast::SetSpriteFade(int sprite, float step) {
    SetWithChild(sprite, &oSpriteObject::fadeStep, step);
}

void EventCast::SetSpriteAlpha(int sprite, float level) {
    SetWithChild(sprite, &oSpriteObject::fadeLevel, level);
}

void EventCast::SetSpriteFlip(int sprite, bool mirror) {
    SetWithChild(sprite, &oSpriteObject::mirror, mirror);
}

void EventCast::SetSpriteAnimationChild(int sprite, Text animation) {
    // For a sprite without a child this passes kNoChild on, which is ignored like any unknown
    // number.
    SetSpriteAnimation(ChildOf(sprite), animation);
}

void EventCast::SetSpriteAnimation(int sprite, Text animation) {
    if (auto* found = Sprite(sprite)) found->SetAnimation(animation);
}

// Unlike the fades and the flip, position, visibility and the settings below reach the numbered
// sprite alone. A child has to be addressed by its own number.
void EventCast::SetSpritePosition(int sprite, Point2D at) {
    if (auto* found = Sprite(sprite)) found->SetPosition(To16Bits(at));
}

void EventCast::SpriteOn(int sprite) {
    if (auto* found = Sprite(sprite)) found->visible = true;
}

void EventCast::SpriteOff(int sprite) {
    if (auto* found = Sprite(sprite)) found->visible = false;
}

void EventCast::SetSpriteShake(int sprite, int frames) {
    if (auto* found = Sprite(sprite)) found->shakeFrames = frames;
}

void EventCast::SetSpriteState(int sprite, Text state) {
    if (auto* found = Sprite(sprite)) found->SetState(state);
}

void EventCast::SetSpriteTargetPosition(int sprite, Point2D target) {
    if (auto* found = Sprite(sprite)) found->target = To16Bits(target);
}

void EventCast::SetSpriteSpeed(int sprite, int speed) {
    if (auto* found = Sprite(sprite)) found->speed = speed;
}

void EventCast::SetSpriteType(int sprite, int type) {
    if (auto* found = Sprite(sprite)) found->SetType(type);
}
