#pragma once

#include "src/graphics/animation_shell.h"

inline constexpr int kRowHeight = 50;

// Moves a list of rows: drags, flicks that run on, a snap to whole rows, and a thumb right of the list. It
// draws only the thumb; the owner draws the rows at Offset.
class oFlickScrollBarObject {
public:
    // The bar's column begins at x, and the list lies left of it.
    oFlickScrollBarObject(int x, int top, int bottom);
    ~oFlickScrollBarObject();

    // With fewer than two rows nothing moves, and there is no thumb.
    void SetMax(int rows);
    // Jumps to a row. One that does not exist gives way to the nearest at the next Process.
    void SetScrollPos(int row);
    // Moves toward the first row by so many pixels. The next Process ignores the pen.
    void addFlickNow(int pixels);

    // Once a frame.
    void Process();

    int Rows() const { return rows_; }
    // In pixels: 0 at the first row, and negative after it.
    float Offset() const { return offset_; }
    // The rows that have wholly passed.
    int Row() const;
    // Pixels a frame while dragged, and in ten frames after a flick. Positive toward the first row.
    float Speed() const { return speed_; }
    // A snap, or the thumb's release, has changed the offset in this frame.
    bool Moved() const { return moved_; }
    bool ThumbHeld() const { return state_ == State::Thumb; }
    // Nothing is held, and nothing has moved or touched down for a few frames.
    bool AtRest() const;
    // The latest touch was above the list's lower edge.
    bool PenWasAboveEdge() const;

private:
    enum class State { Idle, Dragging, Inertia, Thumb, SnapOnward, SnapToNearest, Snapping };

    void Step();
    void StepIdle();
    void StepDrag();
    void ReleaseList();
    void StepInertia();
    void StepThumb();
    void AimOnward();
    void AimAtNearest();
    void StepSnap();

    bool GrabThumb();
    bool GrabList(int listBottom);
    void CalcScrollPotch();
    void CalculateHeight();
    void KeepInRange();
    void Draw();

    int MinOffset() const;
    bool OnWholeRow() const;
    int ThumbTravel() const { return thumbLimit_ - top_; }
    bool HasThumb() const { return rows_ > 1 && ThumbTravel() > 0; }
    Rect ThumbArea() const;

    int x_ = 0;
    int top_ = 0;
    int bottom_ = 0;
    int rows_ = 0;

    AnimationShellObject thumbSprite_{"jiten_scroll.spr"};
    int thumbHeight_ = 0;
    int thumbLimit_ = 0;  // its lowest top
    int grabOffset_ = 0;  // from its top to the pen

    State state_ = State::Idle;
    float offset_ = 0;
    float speed_ = 0;
    float snapTarget_ = 0;
    bool moved_ = false;
    bool skipFrame_ = false;
    int restFrames_ = 0;
    int stillFrames_ = 0;  // in which the dragging pen has hardly moved

    int lastPenY_ = 0;
    // In the last three frames, latest first; 0 while the pen was up.
    int penY0_ = 0;
    int penY1_ = 0;
    int penY2_ = 0;
};
