#pragma once

#include <string_view>

#include "src/extras/hotel/furniture.h"
#include "src/fixed_vector.h"

// One of the two rooms: its furniture, and what its guest has to say. Pieces and item texts are added in
// the order of the items. An item that lacks one shows nothing.
class FurnishedRoom {
public:
    static constexpr int kTableSize = 32;
    using Comment = FixedText<256>;

    explicit FurnishedRoom(HotelSide side) : side_(side) {}

    void AddFurniture(const MasterObject::Furniture& layout) { pieces_.Add(layout, side_); }
    void AddItemText(std::string_view text) { itemTexts_.Add(text); }
    void AddItemTextParent(std::string_view text, int parent) { parentTexts_.Add({Comment(text), parent}); }
    // One for each level of satisfaction, from 0.
    void AddHint(std::string_view text) { hints_.Add(text); }

    std::string_view ItemText(int item) const;
    std::string_view Hint() const;

    // From and to the game state, in which the items without a piece stay as they are.
    void Load();
    void Store() const;

    bool HasPiece(int item) const { return pieces_.Find(item - 1); }
    void SetState(int item, oFurnitureObject::State state);

    // Fades and draws the pieces of one layer.
    void DrawLayer(int layer);
    void DrawSmoke();

private:
    struct ParentText {
        Comment text;
        int parentItem = 0;
    };

    // The piece with this item number, if it stands in the room.
    const oFurnitureObject* Find(int item) const;

    HotelSide side_;
    FixedVector<oFurnitureObject, kTableSize> pieces_;
    FixedVector<Comment, kTableSize> itemTexts_;
    FixedVector<ParentText, kTableSize> parentTexts_;
    FixedVector<Comment, kTableSize> hints_;
};
