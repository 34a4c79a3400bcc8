#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/display/char_canvas.h"
#include "src/fixed_vector.h"

// How far a ruby stands above the top of its line.
inline constexpr int kRubyRise = 15;

// Ruby: the small reading aids above characters, written in a text as [base/ruby].
class CRubi {
public:
    // Copies the text with only the base of each group, and keeps the ruby for drawing. `out` must not
    // overlap the text.
    void SetRubi(std::string_view text, std::span<char> out);

    // Draws the ruby of the character at byte `index` of that copy, which itself stands at `at`. Without
    // `restart`, the calls must come in text order.
    void StringRubi(int index, Point2D at, Screen screen, bool restart);

private:
    struct Entry {
        CharCode code = 0;
        int baseIndex = 0;
        int offset = 0;  // from the base character's left edge
    };

    void PlaceGroup(std::string_view base, int baseIndex, std::string_view ruby, bool inRun);

    FixedVector<Entry, 256> entries_;
    int cursor_ = 0;
};
