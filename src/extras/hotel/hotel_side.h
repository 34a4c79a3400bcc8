#pragma once

#include "src/state/hotel_satisfaction.h"

// Items count from 1 to this.
inline constexpr int kHotelItems = 30;

// Whose room or grid something belongs to. Dovric's is on the left.
enum HotelSide : int { kDovricSide, kTamoSide, kHotelSideCount };

inline constexpr HotelSide kHotelSides[] = {kDovricSide, kTamoSide};

inline HotelItems& SavedItems(HotelSide side) {
    return side == kDovricSide ? systemData->hotelItemsDovric : systemData->hotelItemsTamo;
}

inline int Satisfaction(HotelSide side) {
    return side == kDovricSide ? manzokuDovric.Manzoku() : manzokuTamo.Manzoku();
}
