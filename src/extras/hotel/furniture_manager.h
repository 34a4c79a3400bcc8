#pragma once

#include <array>
#include <optional>

#include "src/extras/hotel/furnished_room.h"
#include "src/graphics/animation_shell_obj.h"
#include "src/widgets/comment_text.h"

// Both rooms as the hotel's scripts describe them, with their guests' comments and satisfaction. The game
// state follows the furniture from frame to frame.
class oFurnitureManagerObject final : public MasterObject {
public:
    oFurnitureManagerObject();
    ~oFurnitureManagerObject() override;

    void Process() override;

    // Moves an item to the other room, and `other`, if there is one, the opposite way.
    void Exchange(int item, HotelSide from, HotelSide to, std::optional<int> other);

    // Comments.

    // Either guest's hint.
    void SetFirstComment();
    void SayHint(HotelSide speaker);
    void SayItemName(HotelSide speaker, int item);
    void SayItemText(HotelSide speaker, int item);

    // For the scripts.

    void AddDovricFurniture(Furniture piece) override { rooms_[kDovricSide].AddFurniture(piece); }
    void AddTamoFurniture(Furniture piece) override { rooms_[kTamoSide].AddFurniture(piece); }
    void AddDovricItemText(Text text) override { rooms_[kDovricSide].AddItemText(text); }
    void AddTamoItemText(Text text) override { rooms_[kTamoSide].AddItemText(text); }
    void AddDovricItemTextParent(Text text, int parentItem) override;
    void AddTamoItemTextParent(Text text, int parentItem) override;
    void AddDovricHint(Text text, int, int) override { rooms_[kDovricSide].AddHint(text); }
    void AddTamoHint(Text text, int, int) override { rooms_[kTamoSide].AddHint(text); }
    // An item keeps its first name.
    void SetItemName(int item, Text name) override;

private:
    void Say(HotelSide speaker, Text text);
    void DrawBubble();
    void DrawManzoku(HotelSide side);

    std::array<FurnishedRoom, kHotelSideCount> rooms_{FurnishedRoom(kDovricSide), FurnishedRoom(kTamoSide)};
    std::array<std::optional<FurnishedRoom::Comment>, FurnishedRoom::kTableSize> itemNames_;
    std::array<AnimationShellOBJObject, kHotelSideCount> bubbles_;
    std::array<AnimationShellObject, kHotelSideCount> levelPictures_;
    oCommentTextObject comment_;
    HotelSide commentSpeaker_ = kDovricSide;
};
