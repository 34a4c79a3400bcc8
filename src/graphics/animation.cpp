/*
 * Loads a main-screen sheet of its own and draws it through the playhead, which starts on
 * animation 1.
 */
#include "src/graphics/animation.h"

#include "src/common.h"
#include "src/graphics/cell.h"

bool AnimationObject::Load(std::string_view name) {
    return OwnedSheet::Load(name, SpriteSheet::Kind::Main, Playhead(1));
}

int AnimationObject::CurrentHeight() const { return Head().CellSize(Sheet()).y; }

void AnimationObject::Play() {
    // `position` is a public field that can be set to anything, so it is cut to 16 bits at each
    // drawing.
    Head().Play(Sheet(), [&](MainCell cell) { cell.DrawIndex(To16Bits(position), kOpaque); });
}

void AnimationObject::PlayScaleRotate(float scale, Angle angle, int alpha) {
    Head().Play(Sheet(),
                [&](MainCell cell) { cell.DrawIndexScaleRotate(To16Bits(position), scale, angle, alpha); });
}
