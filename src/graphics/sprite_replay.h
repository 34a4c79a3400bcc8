// Keeps what a drawing queued on the main screen, for each of a few keys, so that it can be queued again at
// another height instead of being drawn again. For drawings that depend on nothing but their key and their
// height, such as the still sprites of a list's rows; whatever else they change is the caller's to mend.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/display/char_canvas.h"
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
        const size_t characters = CountCharacters();
        drawing();
        const auto queued = G2_QueuedSince(mark);
        if (!keep || !queued || std::ssize(*queued) > kMostItems || CountCharacters() != characters) return;

        const auto oldest = std::ranges::min_element(entries_, {}, &Entry::lastUse);
        Follow(static_cast<int>(oldest - entries_.begin()));
        Entry& entry = *oldest;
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
        int next = 0;          // the entry asked for after this one, the last time
    };

    // A list asks for its rows in the same order in every frame, so the search begins with the entry that
    // followed the last one found the time before.
    Entry* Find(const Key& key) {
        const int first = entries_[lastFound_].next;
        for (int step = 0; step < kEntries; ++step) {
            const int index = (first + step) % kEntries;
            if (entries_[index].lastUse != 0 && entries_[index].key == key) {
                Follow(index);
                return &entries_[index];
            }
        }
        return nullptr;
    }

    // Text is not kept, so a drawing that adds any is not either.
    static size_t CountCharacters() {
        return G2D_GetCanvasGlyphs(kMainScreen).size() + G2D_GetCanvasGlyphs(kSubScreen).size();
    }

    void Follow(int index) {
        entries_[lastFound_].next = index;
        lastFound_ = index;
    }

    std::array<Entry, kEntries> entries_{};
    uint32_t uses_ = 0;
    int lastFound_ = 0;
};
