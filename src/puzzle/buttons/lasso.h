#pragma once

#include "src/fixed_vector.h"
#include "src/graphics/animation_shell.h"
#include "src/input/pen.h"

// Picks one of several items by a stroke drawn around it, on the main text canvas and in the current colour.
// What counts is the stroke's bounding box.
class Lasso {
public:
    Lasso();

    void AddItem(Point2D at, bool right) { items_.Add({at, right}); }

    // Once a frame. A touch begins a stroke only when `mayBegin` is set. True in the frame a stroke ends.
    bool HandleFreeHand(bool mayBegin);
    // Forgets the stroke and what it circled, and wipes the canvas.
    void Clear();

    bool HasAnswer() const;
    bool CircledRight() const { return circled_ && circled_->right; }

    void Draw();

private:
    struct Item {
        Point2D at;
        bool right = false;
    };

    void Extend(Point2D to);
    void MakeResultPoint();

    AnimationShellObject resultMark_{"point_trace.spr"};
    AnimationShellObject noGoodMark_{"retry_trace.spr"};
    FixedVector<Item, 16> items_;
    FixedVector<Point2D, 256> stroke_;
    Point2D last_ = kNoPosition;
    const Item* circled_ = nullptr;
    bool drawing_ = false;
    bool strokeInvalid_ = false;
};
