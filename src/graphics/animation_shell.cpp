/*
 * Draws a shared sheet on the main screen, plain, mirrored, scaled, as a shadow or rotated. Each
 * form gives the playhead a callback that draws a cell at the handle's position. Mirroring goes
 * through a flag on tBlockManager, outside the handle, so the forms that set it also clear it.
 */
#include "src/graphics/animation_shell.h"

#include "src/common.h"
#include "src/graphics/cell.h"
#include "src/graphics/texture_block_manager.h"

AnimationShellObject::AnimationShellObject(std::string_view sheet, Point2D at, int animation)
    : AnimationShellObject() {
    // Loading forgets the animation, so the selection has to come after it.
    Load(sheet);
    Position(at);
    Select(animation);
}

AnimationShellObject::AnimationShellObject(std::string_view sheet, Point2D at, std::string_view animation)
    : AnimationShellObject(sheet, at, 0) {
    // The delegated call selects animation 0, which is none. If the sheet lacks this name, none
    // stays selected and Play draws nothing.
    Select(animation);
}

std::optional<Point2D> AnimationShellObject::GetVarXY(std::string_view name) const {
    const SpriteSheet* sheet = Sheet();
    if (!sheet) return std::nullopt;
    for (const SpriteSheet::Variable& variable : sheet->variables) {
        // The first match wins if a name occurs twice.
        if (CompareString(variable.name, name)) return variable.position;
    }
    return std::nullopt;
}

void AnimationShellObject::Position(std::string_view name) {
    if (const auto place = GetVarXY(name)) Position(*place);
}

void AnimationShellObject::Play(int alpha) {
    if (playhead_.Animation() == 0) return;
    playhead_.Play(Sheet(), [&](MainCell cell) { cell.DrawIndex(position_, alpha); });
}

void AnimationShellObject::PlayMirror(int alpha) {
    tBlockManager.spriteMirror = true;
    playhead_.Play(Sheet(), [&](MainCell cell) { cell.DrawIndex(position_, alpha); });
    // Left set, the flag would mirror the sprites drawn after this one as well.
    tBlockManager.spriteMirror = false;
}

void AnimationShellObject::PlayScale(float scale) {
    playhead_.Play(Sheet(), [&](MainCell cell) { cell.DrawIndexScale(position_, scale, kOpaque); });
}

void AnimationShellObject::PlayScaleShadow(float scale, int alpha) {
    playhead_.Play(Sheet(), [&](MainCell cell) { cell.DrawIndexScaleShadow(position_, scale, alpha); });
}

void AnimationShellObject::PlayRotate(Angle angle, bool mirror, int alpha) {
    tBlockManager.spriteMirror = mirror;
    playhead_.Play(Sheet(), [&](MainCell cell) { cell.DrawIndexRotate(position_, angle, alpha); });
    tBlockManager.spriteMirror = false;
}

void AnimationShellObject::PlayRotate(float degrees, bool mirror, int alpha) {
    PlayRotate(DegreesToAngle(degrees), mirror, alpha);
}

bool AnimationShellObject::Touching() const {
    const SpriteSheet* sheet = Sheet();
    const SpriteSheet::Cell* cell = sheet ? playhead_.Cell(*sheet) : nullptr;
    // A cell is looked up only when there is a sheet, so testing the cell covers both pointers;
    // without either the answer is false.
    return cell && MainCell(*sheet, *cell).Touching(position_);
}
