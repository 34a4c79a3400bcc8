#pragma once

#include "src/extras/hotel/hotel_side.h"
#include "src/graphics/animation_shell.h"
#include "src/script/master_object.h"

// One piece of furniture in one room. A `parent` is the piece that it stands on, or null while that is not
// in the room.
class oFurnitureObject {
public:
    enum class State { Hidden, Appearing, Vanishing, Shown };

    oFurnitureObject(const MasterObject::Furniture& layout, HotelSide side);

    int ItemNumber() const { return layout_.item; }
    int ParentItem() const { return layout_.parentItem; }
    bool InRoom() const { return state_ == State::Appearing || state_ == State::Shown; }

    // An appearing piece jumps to its place; at any other time it slides there.
    void SetState(State state, const oFurnitureObject* parent);

    Point2D GetPosition(const oFurnitureObject* parent) const;
    int GetDrawOrder(const oFurnitureObject* parent) const;

    // Fades.
    void Process();
    void Draw(const oFurnitureObject* parent);
    void DrawSmoke(const oFurnitureObject* parent);

private:
    MasterObject::Furniture layout_;
    AnimationShellObject picture_;
    AnimationShellObject pictureOnParent_;
    AnimationShellObject smokeSprite_{"hotel_kemuri.spr"};
    State state_ = State::Hidden;
    int alpha_ = 0;
    Point2D at_;
    float smokeScale_ = 1;
};
