/*
 * Fills both rooms from the scripts, draws them each frame and carries out the exchanges that the
 * icons ask for. The scripts call back into the Add methods while the constructor runs, and the
 * saved items are then applied to the pieces they made. Afterwards the rooms lead and the saved
 * items follow, written back in every Process. Both guests share one comment text, and the last
 * speaker decides whose bubble is drawn.
 */
#include "src/extras/hotel/furniture_manager.h"

#include "src/core.h"

namespace {

struct Guest {
    std::string_view bubbleSheet;
    Point2D bubbleAt;
    std::string_view levelSheet;
    Point2D levelAt;
    Point2D gaugeAt;
    Rgb555 gaugeColor = 0;
};

// In the order of HotelSide, which is the index.
constexpr Guest kGuests[kHotelSideCount] = {
    {"hukidashi_dovric.sbj", {69, 314}, "manzoku_dovric.spr", {66, 441}, {131, 464}, rgb16(192, 112, 40)},
    {"hukidashi_tamo.sbj", {599, 354}, "manzoku_tamo.spr", {381, 441}, {446, 464}, rgb16(88, 120, 136)},
};

constexpr Point2D kGaugeLevelSize = {50, 55};
constexpr int kGaugeAlpha = 15;
constexpr int kFurnitureLayers = 32;
constexpr int kBehindText = 1;  // a sprite priority

}  // namespace

oFurnitureManagerObject::oFurnitureManagerObject() {
    // Must come before Load, which can only set pieces that already exist; furniture added by the
    // hint script would miss its saved state.
    RunScript("/script/hotelroom/hotelscript.gds", *this);
    for (const HotelSide side : kHotelSides) {
        rooms_[side].Load();
        bubbles_[side] = AnimationShellOBJObject(kGuests[side].bubbleSheet, kGuests[side].bubbleAt);
        levelPictures_[side] = AnimationShellObject(kGuests[side].levelSheet, kGuests[side].levelAt);
    }
    RunScript("/script/hotelroom/hintscript.gds", *this);
}

oFurnitureManagerObject::~oFurnitureManagerObject() {
    // Catches an exchange made after the last Process, which would otherwise not reach the game
    // state.
    for (const FurnishedRoom& room : rooms_) room.Store();
}

void oFurnitureManagerObject::Process() {
    DrawBubble();
    // The layers form the outer loop, so both rooms finish one layer before the next begins. A
    // piece whose draw order lies outside 0 to 31 is not drawn.
    for (int layer = 0; layer < kFurnitureLayers; ++layer) {
        for (FurnishedRoom& room : rooms_) room.DrawLayer(layer);
    }
    for (FurnishedRoom& room : rooms_) room.DrawSmoke();
    for (const FurnishedRoom& room : rooms_) room.Store();
    comment_.Process();
    for (const HotelSide side : kHotelSides) DrawManzoku(side);
}

void oFurnitureManagerObject::DrawBubble() {
    // Applies to the bubble alone; the Reset below ends it before anything else is drawn.
    objTileManager.objPriority = kBehindText;
    bubbles_[commentSpeaker_].Play();
    objTileManager.Reset();
}

void oFurnitureManagerObject::DrawManzoku(HotelSide side) {
    const int level = Satisfaction(side);
    if (level == 0) return;
    const Guest& guest = kGuests[side];
    // The box widens by 50 pixels a level: level 3 gives 150 by 55.
    draw.DrawBox2({guest.gaugeAt.x, guest.gaugeAt.y, level * kGaugeLevelSize.x, kGaugeLevelSize.y},
                  guest.gaugeColor, kGaugeAlpha);
    levelPictures_[side].Select(level);
    levelPictures_[side].Play();
}

// In each room the leaving piece goes first. An appearing piece takes its place at once from its
// parent, and a parent that is just leaving no longer counts, so the newcomer is not put on top of
// it. Without `other`, two of the four steps do nothing.
void oFurnitureManagerObject::Exchange(int item, HotelSide from, HotelSide to, std::optional<int> other) {
    // An item that only one room has a piece for would leave the one and never reach the other.
    const auto set = [this](HotelSide side, std::optional<int> moved, oFurnitureObject::State state) {
        if (moved && rooms_[kDovricSide].HasPiece(*moved) && rooms_[kTamoSide].HasPiece(*moved)) {
            rooms_[side].SetState(*moved, state);
        }
    };
    using enum oFurnitureObject::State;
    set(to, other, Vanishing);
    set(to, item, Appearing);
    set(from, item, Vanishing);
    set(from, other, Appearing);
}

void oFurnitureManagerObject::SetFirstComment() { SayHint(Random(2) == 1 ? kDovricSide : kTamoSide); }

void oFurnitureManagerObject::SayHint(HotelSide speaker) { Say(speaker, rooms_[speaker].Hint()); }

void oFurnitureManagerObject::SayItemName(HotelSide speaker, int item) {
    // An item without a name, or outside the table, gives an empty comment instead of leaving the
    // previous one.
    Say(speaker, IsIndex(item, itemNames_) && itemNames_[item] ? itemNames_[item]->view() : "");
}

void oFurnitureManagerObject::SayItemText(HotelSide speaker, int item) {
    Say(speaker, rooms_[speaker].ItemText(item));
}

// Replaces whatever either guest was saying.
void oFurnitureManagerObject::Say(HotelSide speaker, Text text) {
    commentSpeaker_ = speaker;
    comment_.SetText(text);
}

void oFurnitureManagerObject::AddDovricItemTextParent(Text text, int parentItem) {
    rooms_[kDovricSide].AddItemTextParent(text, parentItem);
}

void oFurnitureManagerObject::AddTamoItemTextParent(Text text, int parentItem) {
    rooms_[kTamoSide].AddItemTextParent(text, parentItem);
}

void oFurnitureManagerObject::SetItemName(int item, Text name) {
    // Names are indexed by the item number itself, not by item - 1 as the rooms' tables are.
    if (IsIndex(item, itemNames_) && !itemNames_[item]) itemNames_[item].emplace(name);
}
