#include "src/puzzle/drag/drag_manager.h"

#include <algorithm>

#include "src/core.h"

namespace {

constexpr Point2D kPenOffset = {-10, -10};
constexpr Rect kLimits = {84, 64, 600, 370};

bool SoundsLikeTiles() {
    constexpr int kPuzzles[] = {71, 102, 111, 127, 132, 162};
    return std::ranges::count(kPuzzles, systemData->currentQuestion) > 0;
}

Rect Box(const AnimationShellObject& picture) {
    const int width = picture.CurrentWidth();
    const int height = picture.CurrentHeight();
    return Rect{-(width / 2), -(height / 2), width, height} + picture.Position();
}

}  // namespace

void oDragManagerObject::AddSprite(Point2D at, std::string_view sheet, std::string_view animation) {
    if (AnimationShellObject* picture = pictures_.Add(sheet, at)) picture->Select(animation);
}

bool oDragManagerObject::Check() const {
    return std::ranges::all_of(targets_, [this](Point2D target) {
        return std::ranges::any_of(pictures_, [&](const AnimationShellObject& picture) {
            return Distance(picture.Position(), target) < maxDist;
        });
    });
}

void oDragManagerObject::Process() {
    if (pen.Pressed()) PickUp();
    if (!pen.Valid()) Release();
    if (held_) held_->Position(Clamp(pen.Position() + kPenOffset, kLimits));
}

void oDragManagerObject::PickUp() {
    for (AnimationShellObject& picture : pictures_) {
        if (!pen.InArea(Box(picture))) continue;
        held_ = &picture;
        return sound.PlaySound(SoundsLikeTiles() ? kSoundTilePicked : kSoundCoinPicked);
    }
}

void oDragManagerObject::Release() {
    if (std::exchange(held_, nullptr))
        sound.PlaySound(SoundsLikeTiles() ? kSoundTileDropped : kSoundCoinDropped);
}

void oDragManagerObject::Draw() {
    for (AnimationShellObject& picture : pictures_) picture.PlayRotate(Angle{0});
}
