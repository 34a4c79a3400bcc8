#include "src/graphics/animation.h"

#include "src/common.h"
#include "src/graphics/cell.h"

bool AnimationObject::Load(std::string_view name) {
    sheet_ = SpriteSheet::Load(name, SpriteSheet::Kind::Main);
    playhead_ = Playhead(1);
    return sheet_.has_value();
}

int AnimationObject::Find(std::string_view animation) const {
    return sheet_ ? sheet_->names.Find(animation) : 0;
}

int AnimationObject::Select(std::string_view animation) {
    return sheet_ ? playhead_.Select(*sheet_, animation) : 0;
}

int AnimationObject::CurrentHeight() const { return playhead_.CellSize(Sheet()).y; }

void AnimationObject::Play() {
    playhead_.Play(Sheet(), [&](MainCell cell) { cell.DrawIndex(To16Bits(position), kOpaque); });
}

void AnimationObject::PlayScaleRotate(float scale, Angle angle, int alpha) {
    playhead_.Play(
        Sheet(), [&](MainCell cell) { cell.DrawIndexScaleRotate(To16Bits(position), scale, angle, alpha); });
}
