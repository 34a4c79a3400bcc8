/*
 * Lets the pen carry icons between the cells and passes each change of room on to the furniture.
 * An icon's own cell is the sole record of where it lies, and a dragged icon keeps its old cell
 * until it is dropped, which leaves that cell ready for whichever icon it displaces. The list is
 * filled in the constructor alone, so the pointer to the dragged icon stays valid.
 */
#include "src/extras/hotel/hotel_item_manager.h"

#include "src/core.h"

namespace {

constexpr int kSoundPickUp = 610;
constexpr int kSoundDrop = 611;

// The last of equally near cells.
HotelCell FindClosestPostion(Point2D at) {
    HotelCell closest;
    for (const HotelSide side : kHotelSides) {
        for (int index = 0; index < HotelCell::kTargets; ++index) {
            const HotelCell cell = {side, index};
            // The search starts from the first cell of Dovric's grid, so some cell is found
            // however far away the icon is let go.
            if (Distance(at, cell.Position()) <= Distance(at, closest.Position())) closest = cell;
        }
    }
    return closest;
}

}  // namespace

oHotelItemManagerObject::oHotelItemManagerObject(oFurnitureManagerObject& furniture) : furniture_(furniture) {
    for (const HotelSide side : kHotelSides) {
        for (int number = 1; number <= kHotelItems; ++number) {
            if (SavedItems(side)[number - 1]) AddItem(side, number);
        }
    }
}

void oHotelItemManagerObject::AddItem(HotelSide side, int number) {
    // With all 24 cells of a side taken, the item gets no icon.
    if (const auto cell = GetFreeSlot(side)) items_.Add(number, *cell);
}

std::optional<HotelCell> oHotelItemManagerObject::GetFreeSlot(HotelSide side) {
    for (HotelCell cell = {side, 0}; cell.index < HotelCell::kCount; ++cell.index) {
        if (!Occupant(cell)) return cell;
    }
    return std::nullopt;
}

oHotelItemObject* oHotelItemManagerObject::Occupant(HotelCell cell) {
    const auto found = std::ranges::find(items_, cell, &oHotelItemObject::cell);
    return found != items_.end() ? found : nullptr;
}

void oHotelItemManagerObject::Process() {
    if (dragged_ && pen.Valid()) dragged_->FollowPen();
    // Clears the pointer first, so the dropped icon is drawn in its new cell in this same frame.
    if (dragged_ && pen.Released()) DropItem(*std::exchange(dragged_, nullptr));

    for (oHotelItemObject& item : items_) {
        if (&item != dragged_) item.Draw();
    }
    if (dragged_) {
        dragged_->DrawDragged();
    } else {
        PickUpTouched();
    }
}

void oHotelItemManagerObject::PickUpTouched() {
    const auto touched = std::ranges::find_if(items_, &oHotelItemObject::Touching);
    if (touched == items_.end()) return;
    furniture_.SayItemName(touched->cell.side, touched->Number());
    sound.PlaySound(kSoundPickUp);
    touched->PickUp();
    // From the next frame on, Process moves this icon with the pen.
    dragged_ = touched;
}

void oHotelItemManagerObject::DropItem(oHotelItemObject& item) {
    sound.PlaySound(kSoundDrop);
    const HotelCell from = item.cell;
    const HotelCell to = FindClosestPostion(item.DragPosition());
    // May be the item itself, when it is dropped on its own cell; both assignments below then
    // leave it where it was.
    oHotelItemObject* other = Occupant(to);

    // Within one grid just the cells change, and the furniture stays.
    if (to.side != from.side) {
        furniture_.Exchange(item.Number(), from.side, to.side,
                            other ? std::optional(other->Number()) : std::nullopt);
    }
    // The two icons trade cells: dragged from Dovric's cell 4 to Tamo's cell 7, an icon sends the
    // one there back to Dovric's cell 4.
    if (other) other->cell = from;
    item.cell = to;
    furniture_.SayItemText(to.side, item.Number());
}
