#pragma once

#include <string_view>

#include "platform/color.h"
#include "platform/geometry.h"
#include "src/graphics/animation_master.h"
#include "src/graphics/playhead.h"

class AnimationShellBaseObject;

// An animation of a handle's sheet, found by its name once rather than at every selection. For a handle that
// keeps its sheet.
class AnimationName {
public:
    AnimationName(const AnimationShellBaseObject& handle, std::string_view name);

    std::string_view Name() const { return name_; }
    int Number() const { return number_; }  // 0 when the sheet lacks it

private:
    std::string_view name_;
    int number_ = 0;
};

// A handle: a position and a playhead of its own on a sheet that aniMaster shares. It is a small value and
// may be copied. Without a sheet, as after the reset that freed it, it draws nothing and answers 0.
class AnimationShellBaseObject {
public:
    virtual ~AnimationShellBaseObject() = default;

    // Forgets the sheet, but not the position.
    void Init();
    // Answers whether there is such a sheet. No animation is selected.
    bool Load(std::string_view sheet);
    const SpriteSheet* Sheet() const { return aniMaster.Sheet(slot_); }

    // The cell's top-left corner; for the scaled and rotated forms of the main screen, its centre.
    void Position(Point2D at);
    Point2D Position() const { return position_; }
    // Centre the cell in the screen's frame.
    void CenterX();
    void CenterY();

    // Animations count from 1. Selecting the current one, or one that the sheet lacks, changes nothing.
    int Find(std::string_view animation) const;
    void Select(int animation);
    void Select(std::string_view animation);
    void Select(const AnimationName& animation);
    // Restarts the current animation.
    void Reset();
    int Animation() const { return Sheet() ? playhead_.Animation() : 0; }
    int Frame() const { return Sheet() ? playhead_.Frame() : 0; }
    int TotalAnimationTime() const;
    // Whether the animation has a single frame, and so draws the same whenever it is drawn.
    bool IsStill(int animation) const;

    int CurrentWidth() const;
    int CurrentHeight() const;

    // Draws the current frame and steps. A handle that is not played does not advance.
    virtual void Play(int alpha = kOpaque) = 0;
    void Draw() { Play(); }
    // Position, then Play.
    void PlayAt(Point2D at, int alpha = kOpaque);

protected:
    explicit AnimationShellBaseObject(Screen screen) : slot_{screen} {}

    SheetSlot slot_;
    Playhead playhead_;
    Point2D position_;
};
