/*
 * Draws a text from recorded glyphs when the same text was laid out under the same conditions, and
 * otherwise lets font.String draw it while the glyphs are recorded. Draw asks Find for an entry,
 * then either places it or lays the text out and hands the recording to Keep. A lastUse of 0 marks
 * an entry without a usable layout, and `uses_` is the clock that orders the others by age.
 */
#include "src/text/text_layout_cache.h"

#include <algorithm>

#include "src/common.h"
#include "src/system.h"
#include "src/text/font.h"
#include "src/text/rubi.h"

namespace {

bool enabled = true;

}  // namespace

void TextLayoutCache::Enable(bool on) { enabled = on; }

void TextLayoutCache::String(Point2D at, std::string_view text) { Draw(at, text, false); }

void TextLayoutCache::StringWithoutRuby(Point2D at, std::string_view text) { Draw(at, text, true); }

void TextLayoutCache::Draw(Point2D at, std::string_view text, bool withoutRuby) {
    const Conditions conditions = {.withoutRuby = withoutRuby,
                                   .color = font.GetFontColorPalette(),
                                   .language = OS_GetLanguage(),
                                   .fontGeneration = G2D_FontGeneration(),
                                   .letterSpacing = font.letterSpacing};
    // A longer text would not fit into Entry::text, where Keep copies it.
    const bool cached = enabled && conditions.fontGeneration != 0 && text.size() <= kLongestText;
    Entry* entry = cached ? &Find(text, conditions) : nullptr;
    // Find returns an entry in either case; lastUse tells a hit from a slot to be filled.
    if (entry && entry->lastUse != 0) {
        entry->lastUse = ++uses_;
        return Place(*entry, at);
    }

    GlyphRecording recording = {.glyphs = entry ? std::span(entry->glyphs) : std::span<CanvasGlyph>()};
    const ScopedValue recordingNow(font.recording, entry ? &recording : nullptr);
    if (withoutRuby) {
        // Only the copy is wanted here, so the ruby list is dropped at once. `text` must not lie
        // in TmpStr, as SetRubi allows no overlap.
        CRubi().SetRubi(text, TmpStr);
        font.String(at, TmpStr);
    } else {
        font.String(at, text);
    }
    if (entry) Keep(*entry, text, conditions, at, recording.count);
}

void TextLayoutCache::Place(const Entry& entry, Point2D at) {
    const std::span<const CanvasGlyph> glyphs = std::span(entry.glyphs).first(entry.count);
    const Point2D offset = at - entry.at;
    if (offset.x == 0 && entry.inReadingOrder) {
        font.PlaceGlyphLine(offset.y, glyphs);
    } else {
        font.PlaceGlyphs(offset, glyphs);
    }
}

void TextLayoutCache::Keep(Entry& entry, std::string_view text, const Conditions& conditions, Point2D at,
                           int placed) {
    // The font may be read again during the layout itself, so the generation is compared once
    // more.
    const bool whole = placed <= kMostGlyphs && G2D_FontGeneration() == conditions.fontGeneration;
    std::ranges::copy(text, entry.text.begin());
    entry.textSize = text.size();
    entry.conditions = conditions;
    entry.count = whole ? placed : 0;
    // With 0 the entry stays free and the text is laid out again the next time.
    entry.lastUse = whole ? ++uses_ : 0;
    entry.at = at;
    const auto glyphs = std::span(entry.glyphs).first(entry.count);
    // Looks for a neighbouring pair that is out of order, neither lower nor further right on the
    // same height; finding none means reading order, which Place requires for PlaceGlyphLine.
    entry.inReadingOrder = std::ranges::adjacent_find(glyphs, [](const CanvasGlyph& a, const CanvasGlyph& b) {
                               return !(b.y > a.y || (b.y == a.y && b.x > a.x));
                           }) == glyphs.end();
}

// A list asks for its rows in the same order in every frame, so the search begins with the entry that
// followed the last one found the time before.
TextLayoutCache::Entry& TextLayoutCache::Find(std::string_view text, const Conditions& conditions) {
    const int first = entries_[lastFound_].next;
    int found = -1;
    for (int step = 0; step < kEntries && found < 0; ++step) {
        const int index = (first + step) % kEntries;
        const Entry& entry = entries_[index];
        if (entry.lastUse != 0 && entry.conditions == conditions && entry.Text() == text) found = index;
    }
    if (found < 0) {
        // Free entries have a lastUse of 0 and so are taken before any that holds a layout.
        found = static_cast<int>(std::ranges::min_element(entries_, {}, &Entry::lastUse) - entries_.begin());
        entries_[found].lastUse = 0;
    }
    // The link belongs to the entry found before, so it must be set before lastFound_ changes. If
    // row B followed row A, the search after A begins at B.
    entries_[lastFound_].next = found;
    lastFound_ = found;
    return entries_[found];
}
