#pragma once

#include <optional>
#include <string_view>

#include "src/graphics/playhead.h"

// A sub-screen sheet, as AnimationObject is a main-screen one. It starts without an animation.
class AnimationOBJObject {
public:
    bool Load(std::string_view name);
    const SpriteSheet* Sheet() const { return sheet_ ? &*sheet_ : nullptr; }

    int Find(std::string_view animation) const;
    void Select(int animation);
    int Select(std::string_view animation);

    void Play();

    Point2D position;

private:
    std::optional<SpriteSheet> sheet_;
    Playhead playhead_;
};
