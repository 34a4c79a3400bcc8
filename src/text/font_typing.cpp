// The left-aligned forms: plain text and the typewriters.
#include <cstdint>

#include "src/graphics/video.h"
#include "src/sound/sound.h"
#include "src/text/font.h"
#include "src/text/text_walker.h"
#include "src/text/utf8.h"

namespace {

constexpr int kPlainLeading = 10;
constexpr int kRubyPitch = 45;
constexpr int kQuestionPitch = 30;
constexpr int kLargeQuestionPitch = 44;
constexpr int kOpeningWidth = 590;

constexpr int kPauseFrames = 3;
constexpr int kWaitFrames = 5;
constexpr int kTextSoundInterval = 10;

// Has to run before the pen advances, since the ruby is placed from the left edge of its
// character. The calls continue from the ruby drawn last, so they must follow the text order.
void DrawRubyOver(const TextWalker::Item& item, Point2D at, CRubi* rubi, Screen screen) {
    if (rubi && IsMultiByte(item.character)) rubi->StringRubi(item.index, at, screen, false);
}

// The lines from `top` to `bottom`, with their ruby, however far they reach to either side.
Rect PageArea(int top, int bottom) {
    // The height grows by the same kRubyRise that lifts the top, so the lower edge stays at
    // `bottom`: 100 to 145 becomes a top of 85 and a height of 60.
    return {INT16_MIN, top - kRubyRise, UINT16_MAX, bottom - top + kRubyRise};
}

// Counted in characters, but in bytes for the languages written in wide ones.
bool TextSoundDue(const TextWalker& walker, const TextWalker::Item& item) {
    if (font.CheckFontQ()) return walker.Steps() % kTextSoundInterval == 0;
    // Due when the character carries the index across a multiple of ten: one that takes it from 9
    // to 12 changes the quotient from 0 to 1.
    return item.index / kTextSoundInterval != walker.Index() / kTextSoundInterval;
}

// The sound chosen by a digit stays set for the text sounds that follow; a letter not listed here
// does nothing.
void RunOpeningCode(char code) {
    switch (code) {
        case '1': sound.textSoundId = kSoundTextLow; break;
        case '2': sound.textSoundId = kSoundTextMiddle; break;
        case '3': sound.textSoundId = kSoundTextHigh; break;
        case 'W': video.WaitVSync(kWaitFrames); break;
    }
}

}  // namespace

int FontObject::PlainPitch(const CRubi* rubi) const { return rubi ? kRubyPitch : LineFeed() + kPlainLeading; }

void FontObject::String(Point2D at, std::string_view text, CRubi* rubi) {
    TextWalker walker(text, kWholeText,
                      {.at = at, .pitch = PlainPitch(rubi), .colorMarkup = rubi != nullptr});
    while (const auto item = walker.Next()) {
        if (item->character) {
            DrawRubyOver(*item, walker.Pen(), rubi, kMainScreen);
            walker.Advance(DrawGlyph(walker.Pen(), item->character, kMainScreen));
        } else if (item->code == 'l' || item->code == 'L') {
            walker.NewLine();
        }
    }
}

void FontObject::StringSub(std::string_view text, const Typing& typing) {
    TextWalker::Column column = {.at = typing.at, .pitch = PlainPitch(typing.rubi)};
    // A wrap of 0 leaves the column's own default width in place.
    if (typing.wrap != 0) column.width = typing.wrap;

    TextWalker walker(text, typing.count, column);
    while (const auto item = walker.Next()) {
        if (!item->character) continue;
        DrawRubyOver(*item, walker.Pen(), typing.rubi, kSubScreen);
        walker.Advance(DrawGlyph(walker.Pen(), item->character, kSubScreen));
    }
}

// Walks the text from its start on each call, up to `count`. Characters before `shown` only move
// the pen, as they are on the screen already; those from `shown` on are drawn.
void FontObject::StringQuestion(std::string_view text, const Typing& typing) {
    const TextWalker::Column column = {
        .at = typing.at,
        .pitch = CheckFontQ() ? kQuestionPitch : kLargeQuestionPitch,
        .width = typing.wrap != 0 ? typing.wrap : kFrameWidth - 2 * typing.at.x,
        .size = FontSize::Question};
    // Silent on the first call, when nothing is shown yet, and once the whole text is shown.
    const bool blips = typing.sound && typing.shown > 0 && typing.shown < GetStrLength(text);

    TextWalker walker(text, typing.count, column);
    while (const auto item = walker.Next()) {
        const bool isNew = item->index >= typing.shown;
        if (item->character) {
            if (isNew) {
                // Restarts the ruby search for each character, so it does not depend on where an
                // earlier call stopped.
                if (typing.rubi) typing.rubi->StringRubi(item->index, walker.Pen(), typing.screen, true);
                DrawGlyph(walker.Pen(), item->character, typing.screen, column.size);
                if (blips && TextSoundDue(walker, *item)) sound.PlayTextSound();
            }
            walker.Advance(LetterWidth(item->character, column.size));
            if (typing.sound) sound.TextSoundQueue();
        } else if (item->code == 'c') {
            // Cleared only when the code is new: a later call would otherwise wipe characters that
            // it does not draw again. The new page begins in either case, so that the pen ends up
            // in the same place.
            if (isNew) ClearArea(typing.screen, PageArea(typing.at.y, walker.Pen().y + column.pitch));
            walker.NewPage();
        } else if (item->code == 'p' && walker.Index() == walker.Count()) {
            video.WaitVSync(kPauseFrames);
        }
    }
    colorIndex = kTextBlack;
}

void FontObject::String2(std::string_view text, const Typing& typing) {
    colorIndex = kTextBlack;
    TextWalker walker(text, typing.count, {.at = typing.at, .pitch = kRubyPitch, .width = kOpeningWidth});
    while (const auto item = walker.Next()) {
        // The position of a code's letter, one byte after the code's start.
        const int letterIndex = item->index + 1;
        if (item->character) {
            if (item->index >= typing.shown) {
                DrawRubyOver(*item, walker.Pen(), typing.rubi, kMainScreen);
                DrawGlyph(walker.Pen(), item->character, kMainScreen);
            }
            walker.Advance(LetterWidth(item->character));
        } else if (item->code == 'c') {
            // Clears in the one call where the code's first byte counts as shown and its letter
            // does not: for a code at 7, when `shown` is 8.
            if (letterIndex == typing.shown) ClearFontScreenMain();
            walker.NewPage();
        } else if (letterIndex == walker.Count() - 2) {
            RunOpeningCode(item->code);
        }
    }
    colorIndex = kTextBlack;
}
