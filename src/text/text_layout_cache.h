// Keeps the laid-out characters of the texts that a list writes again in every frame, so that each is laid
// out once and afterwards only placed. What it places is what font.String would: a text is laid out again
// whenever it, the language, the font or the colour differ.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/display/char_canvas.h"

class TextLayoutCache {
public:
    // font.String(at, text) on the main canvas, without a ruby list.
    void String(Point2D at, std::string_view text);
    // The same for the base text of the ruby groups, as CRubi::SetRubi leaves it: a list's rows have no room
    // for ruby.
    void StringWithoutRuby(Point2D at, std::string_view text);

    // Off, every text is laid out anew, as if there were no cache. On at first, and for every cache.
    static void Enable(bool on);

private:
    // More rows than a list shows at once.
    static constexpr int kEntries = 16;
    static constexpr size_t kLongestText = 127;  // bytes; longer ones are laid out every time
    static constexpr int kMostGlyphs = 64;

    // What the layout depends on beside the text.
    struct Conditions {
        bool withoutRuby = false;
        Rgb555 color = 0;
        int language = 0;
        uint32_t fontGeneration = 0;
        int letterSpacing = 0;

        bool operator==(const Conditions&) const = default;
    };

    struct Entry {
        std::array<char, kLongestText> text{};
        size_t textSize = 0;
        Conditions conditions;
        std::array<CanvasGlyph, kMostGlyphs> glyphs{};  // as they were placed from a pen at `at`
        int count = 0;
        Point2D at;
        bool inReadingOrder = false;
        uint32_t lastUse = 0;  // 0 while it holds nothing
        int next = 0;          // the entry asked for after this one, the last time

        std::string_view Text() const { return {text.data(), textSize}; }
    };

    void Draw(Point2D at, std::string_view text, bool withoutRuby);
    // Places the kept characters of `entry` for a pen at `at`.
    static void Place(const Entry& entry, Point2D at);
    // Keeps what `font.String` placed for the text, unless it did not all fit or the font was read again.
    void Keep(Entry& entry, std::string_view text, const Conditions& conditions, Point2D at, int placed);
    // The entry that holds the text, or else the one that has been used least recently.
    Entry& Find(std::string_view text, const Conditions& conditions);

    std::array<Entry, kEntries> entries_{};
    uint32_t uses_ = 0;
    int lastFound_ = 0;
};
