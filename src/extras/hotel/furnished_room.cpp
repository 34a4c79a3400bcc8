/*
 * Holds one room's pieces and picks its guest's words to suit what stands there. The tables are
 * indexed by item - 1, while a parent is looked up by the number the piece itself carries, and
 * counts only while it is in the room. That lookup decides text, place and layer alike.
 */
#include "src/extras/hotel/furnished_room.h"

#include <algorithm>

std::string_view FurnishedRoom::ItemText(int item) const {
    const ParentText* onParent = parentTexts_.Find(item - 1);
    if (onParent && Find(onParent->parentItem)) return onParent->text;
    const Comment* plain = itemTexts_.Find(item - 1);
    return plain ? plain->view() : "";
}

std::string_view FurnishedRoom::Hint() const {
    const Comment* hint = hints_.Find(Satisfaction(side_));
    return hint ? hint->view() : "";
}

void FurnishedRoom::Load() {
    // Appearing puts a piece in its place, for which all parents must be in the room already.
    using enum oFurnitureObject::State;
    // The first pass makes every saved piece visible to Find, so a parent with a higher number is
    // found too. The last pass ends the fade and smoke that Appearing has begun.
    for (const oFurnitureObject::State state : {Shown, Appearing, Shown}) {
        for (int item = 1; item <= kHotelItems; ++item) {
            if (SavedItems(side_)[item - 1]) SetState(item, state);
        }
    }
}

void FurnishedRoom::Store() const {
    for (int index = 0; index < std::min(pieces_.size(), kHotelItems); ++index) {
        // A vanishing piece already counts as gone, though it is still drawn.
        SavedItems(side_)[index] = pieces_[index].InRoom();
    }
}

void FurnishedRoom::SetState(int item, oFurnitureObject::State state) {
    if (oFurnitureObject* piece = pieces_.Find(item - 1)) piece->SetState(state, Find(piece->ParentItem()));
}

void FurnishedRoom::DrawLayer(int layer) {
    for (oFurnitureObject& piece : pieces_) {
        const oFurnitureObject* parent = Find(piece.ParentItem());
        if (piece.GetDrawOrder(parent) != layer) continue;
        piece.Process();
        piece.Draw(parent);
    }
}

void FurnishedRoom::DrawSmoke() {
    for (oFurnitureObject& piece : pieces_) piece.DrawSmoke(Find(piece.ParentItem()));
}

const oFurnitureObject* FurnishedRoom::Find(int item) const {
    if (item <= 0) return nullptr;
    for (const oFurnitureObject& piece : pieces_) {
        if (piece.ItemNumber() == item && piece.InRoom()) return &piece;
    }
    return nullptr;
}
