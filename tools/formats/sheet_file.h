#pragma once

#include <string>

#include "tools/bytes.h"

// The contents of a .spr file.
struct SheetFile {
    static constexpr size_t kMaxAnimations = 255;
    static constexpr size_t kMaxAnimationName = 29;
    static constexpr size_t kMaxVariables = 16;
    static constexpr size_t kMaxVariableName = 15;
    static constexpr int kMaskBlock = 8;  // Texels to a side.
    static constexpr int32_t kHold = -1;  // The duration of a frame that never ends.

    struct Cell {
        uint16_t u = 0, v = 0, w = 0, h = 0;
    };
    struct Frame {
        int32_t cell = 0;
        int32_t duration = 0;
        int32_t next = 0;
    };
    struct Animation {
        std::string name;
        std::vector<Frame> frames;
    };
    struct Variable {
        std::string name;
        int16_t x = 0, y = 0;
    };

    std::vector<Cell> cells;
    std::vector<Animation> animations;  // From animation 1 on.
    std::vector<Variable> variables;
    std::vector<Bytes> masks;  // None, or for each cell a byte to a block, row by row.
};

// Checks nothing: a name that is too long is cut, and variables beyond the limit are left out.
Bytes EncodeSheet(const SheetFile& sheet);
