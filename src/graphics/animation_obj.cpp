#include "src/graphics/animation_obj.h"

#include "src/common.h"
#include "src/graphics/cell.h"

bool AnimationOBJObject::Load(std::string_view name) {
    sheet_ = SpriteSheet::Load(name, SpriteSheet::Kind::Sub);
    playhead_ = {};
    return sheet_.has_value();
}

int AnimationOBJObject::Find(std::string_view animation) const {
    return sheet_ ? sheet_->names.Find(animation) : 0;
}

void AnimationOBJObject::Select(int animation) {
    if (sheet_) playhead_.Select(*sheet_, animation);
}

int AnimationOBJObject::Select(std::string_view animation) {
    return sheet_ ? playhead_.Select(*sheet_, animation) : 0;
}

void AnimationOBJObject::Play() {
    playhead_.Play(Sheet(), [&](SubCell cell) { cell.DrawIndex(To16Bits(position), kOpaque); });
}
