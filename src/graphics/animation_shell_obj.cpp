/*
 * Draws an animated sheet on the sub screen. Each play method hands the playhead the sheet and a
 * callback that draws whichever cell comes back at the handle's position, so the variants differ
 * only in the draw call they make.
 */
#include "src/graphics/animation_shell_obj.h"

#include "src/common.h"
#include "src/graphics/cell.h"

namespace {

constexpr int kShadowAlpha = 15;

}  // namespace

AnimationShellOBJObject::AnimationShellOBJObject(std::string_view sheet, Point2D at, int animation)
    : AnimationShellOBJObject() {
    Load(sheet);
    Position(at);
    Select(animation);
}

// Loads the sheet through the other constructor first, because the animation can only be selected
// by name once the sheet is there.
AnimationShellOBJObject::AnimationShellOBJObject(std::string_view sheet, Point2D at,
                                                 std::string_view animation)
    : AnimationShellOBJObject(sheet, at, 0) {
    Select(animation);
}

void AnimationShellOBJObject::SetRot(float degrees) { rotation = DegreesToAngle(degrees); }

void AnimationShellOBJObject::Play(int alpha) {
    playhead_.Play(Sheet(), [&](SubCell cell) { cell.DrawIndex(position_, alpha); });
}

void AnimationShellOBJObject::PlayRotate() {
    playhead_.Play(Sheet(), [&](SubCell cell) { cell.DrawIndexRotate(position_, rotation); });
}

void AnimationShellOBJObject::PlayScale() {
    playhead_.Play(Sheet(), [&](SubCell cell) { cell.DrawIndexScale(position_, scale); });
}

void AnimationShellOBJObject::PlayCenter() {
    // A 32 by 16 cell at position (100, 80) gets its corner at (84, 72).
    playhead_.Play(Sheet(), [&](SubCell cell) { cell.DrawIndex(cell.TopLeftAround(position_), kOpaque); });
}

void AnimationShellOBJObject::PlayCenterShadow() {
    playhead_.Play(Sheet(), [&](SubCell cell) {
        cell.DrawIndexColor(cell.TopLeftAround(position_), kShadowAlpha, kBlack);
    });
}
