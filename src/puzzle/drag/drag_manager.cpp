/*
 * Lets the pen carry pictures about and judges where they lie. Process hands the pictures to a
 * Hand, which picks one up and then calls FollowPen while the pen is down. Check compares the
 * current positions with the targets.
 */
#include "src/puzzle/drag/drag_manager.h"

#include <algorithm>

#include "src/core.h"
#include "src/puzzle/piece_area.h"

namespace {

constexpr Point2D kPenOffset = {-10, -10};
constexpr Rect kLimits = {84, 64, 600, 370};

constexpr int kPuzzlesWithTileSounds[] = {71, 102, 111, 127, 132, 162};
constexpr HandSounds kSounds = {
    .picked = {.usual = kSoundCoinPicked, .own = kSoundTilePicked, .puzzles = kPuzzlesWithTileSounds},
    .dropped = {.usual = kSoundCoinDropped, .own = kSoundTileDropped, .puzzles = kPuzzlesWithTileSounds},
};

bool Touched(const AnimationShellObject& picture) {
    return pen.InArea(AreaAround(picture, picture.Position()));
}
void FollowPen(AnimationShellObject& picture) {
    picture.Position(Clamp(pen.Position() + kPenOffset, kLimits));
}
// Nothing to do: the picture already has the position that FollowPen gave it last.
void LeaveThere(AnimationShellObject&) {}

}  // namespace

oDragManagerObject::oDragManagerObject() : hand_(kSounds) {}

void oDragManagerObject::AddSprite(Point2D at, std::string_view sheet, std::string_view animation) {
    // Add may answer null, and then there is no picture to select an animation on.
    if (AnimationShellObject* picture = pictures_.Add(sheet, at)) picture->Select(animation);
}

bool oDragManagerObject::Check() const {
    return std::ranges::all_of(targets_, [this](Point2D target) {
        return std::ranges::any_of(pictures_, [&](const AnimationShellObject& picture) {
            // One picture may serve several targets. The comparison is strict: at a maxDist of 30,
            // a distance of exactly 30 fails.
            return Distance(picture.Position(), target) < maxDist;
        });
    });
}

void oDragManagerObject::Process() {
    // Picking up comes first, so that a picture can follow the pen in the frame in which it was
    // taken.
    hand_.PickUp(pictures_, Touched);
    hand_.Carry(FollowPen, LeaveThere);
}

void oDragManagerObject::Draw() {
    for (AnimationShellObject& picture : pictures_) picture.PlayRotate(Angle{0});
}
