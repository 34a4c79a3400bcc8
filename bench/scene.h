// The picture that both renderers draw: two backgrounds, 40 sprites and 400 glyphs in a 640 x 1136 window.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/display/layer.h"
#include "platform/geometry.h"

namespace scene {

inline constexpr Point2D kWindow = {640, 1136};
inline constexpr Point2D kFrame = {768, 568};  // of each screen; the window shows its middle, unscaled

// By Screen.
inline constexpr std::array<std::string_view, kScreenCount> kBackgrounds = {"/bg/ebg_2.png",
                                                                            "/bg/ebg_2_sub.png"};
inline constexpr std::string_view kSheet = "/ani/common_buttons.png";
inline constexpr int kFontSize = 30;

// On the main screen.
struct Sprite {
    Point2D at;
    Rect source;
};

inline std::vector<Sprite> Sprites() {
    constexpr int kCount = 40;
    constexpr int kColumns = 8;
    constexpr int kSide = 64;
    std::vector<Sprite> sprites;
    for (int i = 0; i < kCount; ++i) {
        sprites.push_back({.at = {80 + i % kColumns * 76, 60 + i / kColumns * 96},
                           .source = {i % 4 * kSide, i % 3 * kSide, kSide, kSide}});
    }
    return sprites;
}

// On the sub screen, in black.
struct Glyph {
    Point2D at;
    char letter = 0;
};

inline std::vector<Glyph> Glyphs() {
    constexpr int kCount = 400;
    constexpr int kColumns = 40;
    constexpr int kLetters = 26;
    std::vector<Glyph> glyphs;
    for (int i = 0; i < kCount; ++i) {
        glyphs.push_back({.at = {80 + i % kColumns * 15, 60 + i / kColumns * 45},
                          .letter = static_cast<char>('a' + i % kLetters)});
    }
    return glyphs;
}

}  // namespace scene
