#pragma once

#include <optional>

#include "src/extras/hotel/furniture_manager.h"
#include "src/extras/hotel/hotel_item.h"

// The two grids of icons. Dragging an icon into the other grid moves its furniture to the other room.
class oHotelItemManagerObject {
public:
    explicit oHotelItemManagerObject(oFurnitureManagerObject& furniture);

    // Follows the pen and draws.
    void Process();

private:
    void AddItem(HotelSide side, int number);
    std::optional<HotelCell> GetFreeSlot(HotelSide side);
    oHotelItemObject* Occupant(HotelCell cell);

    void PickUpTouched();
    void DropItem(oHotelItemObject& item);

    oFurnitureManagerObject& furniture_;
    FixedVector<oHotelItemObject, 32> items_;
    oHotelItemObject* dragged_ = nullptr;
};
