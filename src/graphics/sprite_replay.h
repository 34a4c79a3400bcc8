// Keeps what a drawing queued on the main screen, for each of a few keys, so that it can be queued again at
// another height instead of being drawn again. For drawings that depend on nothing but their key and their
// height, such as the still sprites of a list's rows.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/display/display.h"
#include "src/fixed_vector.h"

namespace sprite_replay {
inline bool enabled = true;
}  // namespace sprite_replay

// Off, every drawing is drawn anew, as if nothing were kept. On at first.
inline void EnableSpriteReplay(bool on) { sprite_replay::enabled = on; }

template <typename Key>
class SpriteReplay {
public:
    // Queues again what was kept for the key, moved to height y. False when nothing is kept for it.
    bool QueueAgain(const Key& key, int y) {
        Entry* entry = sprite_replay::enabled ? Find(key) : nullptr;
        if (!entry) return false;
        entry->lastUse = ++uses_;
        G2_QueueAgain({entry->items.begin(), entry->items.end()}, static_cast<float>(y - entry->y));
        return true;
    }

    // Runs `drawing`, which draws for the key at height y, and keeps what it queued if `keep`.
    template <typename Draw>
    void Record(const Key& key, int y, bool keep, Draw&& drawing) {
        const G2QueueMark mark = G2_MarkQueue();
        drawing();
        const auto queued = G2_QueuedSince(mark);
        if (!keep || !queued || std::ssize(*queued) > kMostItems) return;

        Entry& entry = *std::ranges::min_element(entries_, {}, &Entry::lastUse);
        entry.key = key;
        entry.y = y;
        entry.items.clear();
        for (const PRIMITIVE& item : *queued) entry.items.Add(item);
        entry.lastUse = ++uses_;
    }

private:
    static constexpr int kEntries = 16;  // more rows than a list shows at once
    static constexpr int kMostItems = 8;

    struct Entry {
        Key key{};
        int y = 0;
        FixedVector<PRIMITIVE, kMostItems> items;
        uint32_t lastUse = 0;  // 0 while it holds nothing
    };

    // A list asks for its rows in the same order in every frame, so the search begins behind the last one.
    Entry* Find(const Key& key) {
        for (int step = 1; step <= kEntries; ++step) {
            const int index = (lastFound_ + step) % kEntries;
            if (entries_[index].lastUse != 0 && entries_[index].key == key) {
                lastFound_ = index;
                return &entries_[index];
            }
        }
        return nullptr;
    }

    std::array<Entry, kEntries> entries_{};
    uint32_t uses_ = 0;
    int lastFound_ = 0;
};
