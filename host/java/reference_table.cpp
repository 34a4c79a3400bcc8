/*
 * Hands out JNI references as numbers that combine a slot with a serial, and checks a number
 * against its slot before giving out the object. All tables draw serials from one counter, so a
 * number that another table issued, or that outlived its object, matches nothing here. Freed slots
 * are filled again, lowest first.
 */
#include "host/java/reference_table.h"

#include <cstdlib>
#include <iostream>

namespace {

// Starts at 1, because serial 0 in slot 0 would make the null reference.
uint64_t nextSerial = 1;

size_t SlotOf(jobject reference) {
    return reinterpret_cast<uintptr_t>(reference) % ReferenceTable::kCapacity;
}

// Serial 5 in slot 3 gives 5 * 256 + 3 = 1283, and 1283 % 256 leads back to slot 3.
jobject ReferenceTo(size_t slot, uint64_t serial) {
    return reinterpret_cast<jobject>(static_cast<uintptr_t>(serial * ReferenceTable::kCapacity + slot));
}

}  // namespace

void JniMisuse(std::string_view what, std::string_view detail) {
    std::cerr << "JNI misuse: " << what << detail << std::endl;
    std::abort();
}

// The object must not be empty, since an empty one marks a free slot.
jobject ReferenceTable::Add(JavaObject object) {
    size_t slot = 0;
    while (slot < end_ && slots_[slot].object) ++slot;
    if (slot == kCapacity) JniMisuse("too many references");
    if (slot == end_) ++end_;

    slots_[slot] = {nextSerial++, std::move(object)};
    return ReferenceTo(slot, slots_[slot].serial);
}

void ReferenceTable::Remove(jobject reference) {
    if (!Find(reference)) JniMisuse("deleting a reference that is stale or of another kind");
    slots_[SlotOf(reference)].object.reset();
    Shrink();
}

const JavaObject* ReferenceTable::Find(jobject reference) const {
    const size_t index = SlotOf(reference);
    const Slot& slot = slots_[index];
    return slot.object && ReferenceTo(index, slot.serial) == reference ? &slot.object : nullptr;
}

uint64_t ReferenceTable::Mark() { return nextSerial; }

void ReferenceTable::RemoveSince(uint64_t mark) {
    for (size_t i = 0; i < end_; ++i) {
        // Slots are reused, so age shows in the serial and not in the position.
        if (slots_[i].serial >= mark) slots_[i].object.reset();
    }
    Shrink();
}

void ReferenceTable::Shrink() {
    while (end_ > 0 && !slots_[end_ - 1].object) --end_;
}
