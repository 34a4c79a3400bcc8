#pragma once

#include <array>
#include <memory>
#include <optional>

#include "platform/fixed_point.h"
#include "src/graphics/playhead.h"

// The ripples that spread from every new touch, above everything else.
class TouchEffect {
public:
    TouchEffect();

    // At every frame end.
    void DrawAll();

    // Stops them all.
    void Reset();

private:
    struct Ripple {
        std::optional<int> age;  // in frames; none while the ripple is free
        Point2D center;
        Playhead inner;
        Playhead outer;
    };

    void Start(Point2D center);
    void Draw(Ripple& ripple);

    std::optional<SpriteSheet> sheet_;
    std::array<Ripple, 8> ripples_;
    bool touchHeld_ = false;
    Angle rotation_ = 0;
};

extern std::unique_ptr<TouchEffect> touchEffect;
