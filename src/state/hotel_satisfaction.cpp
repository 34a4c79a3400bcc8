/*
 * Rates a hotel room by testing conditions against the furniture flags in systemData. Joken
 * answers one condition for one of the two rooms, and Manzoku asks Joken several times to arrive
 * at a level. Nothing is cached, so each call reflects the furniture as it is now.
 */
#include "src/state/hotel_satisfaction.h"

#include <algorithm>
#include <initializer_list>
#include <numeric>

namespace {

// Items count from 1.
bool HoldsAll(const HotelItems& room, std::initializer_list<int> items) {
    return std::ranges::all_of(items, [&](int item) { return room[item - 1] != 0; });
}

bool Fulfils(const HotelItems& room, int condition) {
    switch (condition) {
        case kAnyFurniture: return CountHotelItems(room) >= 1;
        case kFourPieces: return CountHotelItems(room) >= 4;
        case kEightPieces: return CountHotelItems(room) >= 8;
        case kDovricEssentials: return HoldsAll(room, {1, 3, 6, 11, 12, 13, 25, 29, 30});
        case kTamoEssentials: return HoldsAll(room, {2, 4, 5, 7, 8, 14, 15, 19, 21});
        case kDovricComforts: return HoldsAll(room, {9, 10, 16, 17, 18, 22, 23, 24, 26});
        case kTamoComforts: return HoldsAll(room, {20, 27, 28});
        default: return false;
    }
}

// Tests from the top down, and the essentials decide first: comforts count only once these are
// complete. A room with just the nine Dovric comforts reaches 3 through its number of pieces,
// while the essentials alone give 4.
template <typename Room>
int Level(const Room& room, HotelCondition essentials, HotelCondition comforts) {
    if (room.Joken(essentials)) return room.Joken(comforts) ? kFullSatisfaction : 4;
    if (room.Joken(kEightPieces)) return 3;
    if (room.Joken(kFourPieces)) return 2;
    return room.Joken(kAnyFurniture) ? 1 : 0;
}

}  // namespace

// Adds up the entries, so it equals the number of pieces only while each entry is 0 or 1.
int CountHotelItems(const HotelItems& room) { return std::accumulate(room.begin(), room.end(), 0); }

bool oJokenDovricObject::Joken(int condition) const {
    return Fulfils(systemData->hotelItemsDovric, condition);
}

bool oJokenTamoObject::Joken(int condition) const { return Fulfils(systemData->hotelItemsTamo, condition); }

int oManzokuDovricObject::Manzoku() const { return Level(dovricJoken, kDovricEssentials, kDovricComforts); }

int oManzokuTamoObject::Manzoku() const { return Level(tamoJoken, kTamoEssentials, kTamoComforts); }
