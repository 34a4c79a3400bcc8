// How content each of the two is with the furniture in his hotel room, in the game in play.
#pragma once

#include "src/state/system_data.h"

inline constexpr int kFullSatisfaction = 5;

// What a room's furniture can fulfil.
enum HotelCondition : int {
    kAnyFurniture = 2,
    kFourPieces = 5,
    kEightPieces = 8,
    kDovricEssentials = 13,
    kTamoEssentials = 14,
    kDovricComforts = 22,
    kTamoComforts = 23,
};

int CountHotelItems(const HotelItems& room);

// Whether his room fulfils a HotelCondition; false for any other number.
struct oJokenDovricObject {
    bool Joken(int condition) const;
};
struct oJokenTamoObject {
    bool Joken(int condition) const;
};

// His level, from 0 to kFullSatisfaction.
struct oManzokuDovricObject {
    int Manzoku() const;
};
struct oManzokuTamoObject {
    int Manzoku() const;
};

inline constexpr oJokenDovricObject dovricJoken;
inline constexpr oJokenTamoObject tamoJoken;
inline constexpr oManzokuDovricObject manzokuDovric;
inline constexpr oManzokuTamoObject manzokuTamo;
