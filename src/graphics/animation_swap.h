#pragma once

#include <optional>
#include <string_view>

#include "platform/color.h"
#include "platform/fixed_point.h"
#include "src/graphics/owned_sheet.h"

// A character's own main-screen sheet, untouched by resets of aniMaster. In a talking sheet, an animation
// whose name begins with '*' has the mouth closed, and the next one is the same pose talking.
class AnimationSwapObject : public OwnedSheet {
public:
    AnimationSwapObject() = default;
    explicit AnimationSwapObject(std::string_view sheet, Point2D at = {});

    // Starts animation 1.
    void Load(std::string_view name);

    int Animation() const { return Head().Animation(); }
    int Frame() const { return Head().Frame(); }

    // True for a talking sheet.
    bool IsKuchiSide() const;
    bool MouthClosed() const { return IsMouthClosed(Animation()); }
    // From a talking animation back to its closed mouth.
    void SetNoTalkAnimation();

    std::optional<Point2D> GetVariablePos(std::string_view name) const;

    // Draw the current frame at position + offset and step. The last two centre it there.
    void Play(int alpha = kOpaque);
    void PlayMirror(int alpha = kOpaque);
    void PlayRotate(Angle angle);
    void PlayScale(float scale);

    Point2D position;
    Point2D offset;

private:
    // Null in animation 0, which is never drawn.
    const SpriteSheet* SheetToPlay() const;
    bool IsMouthClosed(int animation) const;
    Point2D DrawingPosition() const;
};
