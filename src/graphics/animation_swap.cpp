/*
 * Plays a character's sheet on the main screen and pairs talking animations with closed-mouth ones
 * by name. The play methods take their sheet from SheetToPlay and their point from
 * DrawingPosition, so a change to position or offset shows at the next call.
 */
#include "src/graphics/animation_swap.h"

#include "src/common.h"
#include "src/graphics/cell.h"
#include "src/graphics/texture_block_manager.h"

AnimationSwapObject::AnimationSwapObject(std::string_view sheet, Point2D at) : position(at) { Load(sheet); }

void AnimationSwapObject::Load(std::string_view name) {
    OwnedSheet::Load(name, SpriteSheet::Kind::Talking);
    Select(1);
}

bool AnimationSwapObject::IsMouthClosed(int animation) const {
    return Sheet() && Sheet()->names.Name(animation).starts_with('*');
}

bool AnimationSwapObject::IsKuchiSide() const { return IsMouthClosed(1); }

void AnimationSwapObject::SetNoTalkAnimation() {
    // With animation 5 selected and animation 4 named with a '*', this selects 4. Without the '*',
    // 5 stays selected.
    if (IsMouthClosed(Animation() - 1)) Select(Animation() - 1);
}

std::optional<Point2D> AnimationSwapObject::GetVariablePos(std::string_view name) const {
    if (!Sheet()) return std::nullopt;
    for (const SpriteSheet::Variable& variable : Sheet()->variables) {
        // The first match wins if a name occurs twice.
        if (variable.name == name) return variable.position;
    }
    return std::nullopt;
}

Point2D AnimationSwapObject::DrawingPosition() const { return To16Bits(position) + To16Bits(offset); }

const SpriteSheet* AnimationSwapObject::SheetToPlay() const { return Animation() != 0 ? Sheet() : nullptr; }

void AnimationSwapObject::Play(int alpha) {
    Head().Play(SheetToPlay(), [&](MainCell cell) { cell.DrawIndex(DrawingPosition(), alpha); });
}

void AnimationSwapObject::PlayMirror(int alpha) {
    // MainCell reads this shared flag while it queues the sprite, so it must be set around the
    // whole call and cleared before anything else is drawn.
    tBlockManager.spriteMirror = true;
    Play(alpha);
    tBlockManager.spriteMirror = false;
}

void AnimationSwapObject::PlayRotate(Angle angle) {
    Head().Play(SheetToPlay(),
                [&](MainCell cell) { cell.DrawIndexRotate(DrawingPosition(), angle, kOpaque); });
}

void AnimationSwapObject::PlayScale(float scale) {
    Head().Play(SheetToPlay(),
                [&](MainCell cell) { cell.DrawIndexScale(DrawingPosition(), scale, kOpaque); });
}
