// A sprite sheet: one texture cut into cells, and named animations that string the cells together.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/texture.h"
#include "platform/geometry.h"
#include "src/text/name_list.h"

struct SpriteSheet {
    // Each kind reads a different part of the file.
    enum class Kind { Main, Sub, Talking };

    static constexpr int kMaskBlock = 8;  // texels to a side

    struct Cell {
        Rect source;                // texels
        std::vector<uint8_t> mask;  // a byte for each block, row by row: whether it can be touched

        int MaskColumns() const { return (source.w + kMaskBlock - 1) / kMaskBlock; }
        int MaskRows() const { return (source.h + kMaskBlock - 1) / kMaskBlock; }
    };
    struct Frame {
        int next = 0;
        uint32_t duration = 0;  // shows for one tick more than this
        int cell = 0;
    };
    struct Variable {
        std::string name;
        Point2D position;
    };

    // Nothing for a file that does not hold together. In a sheet that does, every index is in range.
    static std::optional<SpriteSheet> Parse(std::span<const uint8_t> file, Kind kind);

    // Reads "/ani/<name>" and registers its texture.
    static std::optional<SpriteSheet> Load(std::string_view name, Kind kind);

    // None for a number that is no animation. Inline, because every handle asks for every drawing.
    std::span<const Frame> Frames(int animation) const {
        if (animation < 0 || animation >= std::ssize(animations)) return {};
        return animations[animation];
    }

    std::string name;  // as it was asked for
    std::vector<Cell> cells;
    std::vector<std::vector<Frame>> animations;  // number 0 is that of a handle without one
    ListObject names;
    std::vector<Variable> variables;  // places in the artwork that screens ask for
    bool hasMasks = false;
    Texture texture;
};
