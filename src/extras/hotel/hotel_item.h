#pragma once

#include "src/extras/hotel/hotel_side.h"
#include "src/graphics/animation_shell_obj.h"

// A cell of one of the two grids.
struct HotelCell {
    static constexpr int kTargets = 20;  // four rows of five, on which an icon can be dropped
    static constexpr int kCount = 24;    // the others only take what a save holds too many

    HotelSide side = kDovricSide;
    int index = 0;

    // The top-left corner of its icon.
    Point2D Position() const;
    bool operator==(const HotelCell&) const = default;
};

// The icon of one item, on the sub screen.
class oHotelItemObject {
public:
    oHotelItemObject(int number, HotelCell home);

    int Number() const { return number_; }

    // The pen is down, and touched down on the icon's cell.
    bool Touching() const;
    void PickUp() { dragAt_ = cell.Position(); }
    void FollowPen();
    Point2D DragPosition() const { return dragAt_; }

    void Draw() { sprite_.PlayAt(cell.Position()); }
    void DrawDragged() { sprite_.PlayAt(dragAt_); }

    HotelCell cell;

private:
    int number_ = 0;
    AnimationShellOBJObject sprite_;
    Point2D dragAt_;
};
