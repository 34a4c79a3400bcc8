// Charm tags, as the two readers deliver them.
#pragma once

#include <array>
#include <cstdint>

enum class TagMethod { Phone, Accessory };

// What a reader reports. It may also report values that have no name here.
enum class TagState : int {
    Idle = 0,
    Waiting = 1,  // for a tag
    Read = 2,
    Failed = 3,
    Cancelled = 4,
    Unsupported = 5,
    SwitchedOff = 6,
    Connecting = 7,  // to the accessory
    Disconnected = 8,
};

// The start of what was read, filled up with zeros.
using TagData = std::array<uint8_t, 32>;

// 0 for a tag of another kind, and for one whose item the charm list lacks.
int CharmOnTag(const TagData& data, TagMethod method);
