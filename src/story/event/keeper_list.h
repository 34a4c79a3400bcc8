#pragma once

#include "platform/fixed_text.h"
#include "src/fixed_vector.h"

// The puzzles that an event hands to the keeper, shown as her note when the event is over.
class KeeperList {
public:
    // Marks the puzzle as missed and lists it, unless it is solved or the list is full.
    void Add(int puzzle);
    // Page by page, in place of the scene, whose sheets it frees. Nothing for an empty list.
    void Show();

private:
    using Entry = FixedText<80>;

    void DrawPage(int first) const;

    FixedVector<Entry, 64> entries_;
};
