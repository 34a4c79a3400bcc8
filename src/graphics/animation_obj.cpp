/*
 * Loads and draws a sub-screen sheet that the object owns, rather than one shared through
 * aniMaster.
 */
#include "src/graphics/animation_obj.h"

#include "src/common.h"
#include "src/graphics/cell.h"

bool AnimationOBJObject::Load(std::string_view name) {
    return OwnedSheet::Load(name, SpriteSheet::Kind::Sub);
}

void AnimationOBJObject::Play() {
    Head().Play(Sheet(), [&](SubCell cell) { cell.DrawIndex(To16Bits(position), kOpaque); });
}
