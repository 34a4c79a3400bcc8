/*
 * Turns a text with [base/ruby] groups into plain text and a list of ruby characters, each tied to
 * the byte index of a base character in that plain text. SetRubi starts the list anew and
 * PlaceGroup fills it in text order. StringRubi later walks it with a cursor while the font draws
 * the text, so the indices passed to it must refer to SetRubi's copy.
 */
#include "src/text/rubi.h"

#include <algorithm>

#include "src/text/font.h"
#include "src/text/utf8.h"

namespace {

// How many bytes at the start of a text go together, with no ruby markup among them.
size_t UnitSize(std::string_view text) {
    switch (text[0]) {
        case '#':
        case '@': return 2;
        case 'W':
        case 'w': return 3;
        // Runs to the closing "&", so a "[" in between opens no group: "&a[b&" is one unit of 5
        // bytes.
        case '&': {
            const size_t close = text.find('&', 1);
            return close == text.npos ? 2 : close + 1;
        }
        default: return ltGetCodeSize(text);
    }
}

// The first "[" from `at` on that is markup, or the end of the text.
size_t FindBracket(std::string_view text, size_t at) {
    while (at < text.size() && text[at] != '[') at += UnitSize(text.substr(at));
    return std::min(at, text.size());
}

}  // namespace

void CRubi::SetRubi(std::string_view text, std::span<char> out) {
    entries_.clear();
    cursor_ = 0;

    TextWriter writer(out);
    for (size_t at = 0; at < text.size();) {
        const size_t open = FindBracket(text, at);
        writer.Append(text.substr(at, open - at));
        if (writer.WasCut()) return;

        const size_t slash = text.find('/', open);
        const size_t close = text.find(']', open);
        // A "[" without a "/" and then a "]" is left out, and the text after it goes on as plain
        // text.
        if (close == text.npos || slash > close) {
            at = open + 1;
            continue;
        }
        const std::string_view base = text.substr(open + 1, slash - open - 1);
        const std::string_view ruby = text.substr(slash + 1, close - slash - 1);
        at = close + 1;
        const bool inRun = text.substr(0, open).ends_with(']') || text.substr(at).starts_with('[');
        // Has to come before the base is appended, while the writer's size is still the index
        // where the base begins.
        PlaceGroup(base, static_cast<int>(writer.size()), ruby, inRun);
        writer.Append(base);
    }
}

void CRubi::PlaceGroup(std::string_view base, int baseIndex, std::string_view ruby, bool inRun) {
    int space = 0;
    int count = 0;
    for (auto rest = base; !rest.empty();) {
        space += font.LetterWidth(TakeCharacter(rest)) + font.letterSpacing;
    }
    for (auto rest = ruby; !rest.empty(); ++count) space -= font.GetRubiWidth(TakeCharacter(rest));
    // Also keeps the divisions below from dividing by 0.
    if (count == 0) return;

    // A wide ruby overhangs its base, unless it would run into its neighbour's: then it is squeezed.
    const int gap = inRun ? space / count : std::max(space / count, 0);
    int x = (space - (count - 1) * gap) / 2;
    int baseLeft = 0;
    while (!ruby.empty()) {
        // Find the base character under x.
        for (int size = 0; (size = ltGetCodeSize(base)) < GetStrLength(base); base.remove_prefix(size)) {
            const int baseRight = baseLeft + font.LetterWidth(ltGetCode(base));
            if (x < baseRight) break;
            baseLeft = baseRight;
            baseIndex += size;
        }
        const CharCode code = TakeCharacter(ruby);
        entries_.Add({code, baseIndex, x - baseLeft});
        x += font.GetRubiWidth(code) + gap;
    }
}

void CRubi::StringRubi(int index, Point2D at, Screen screen, bool restart) {
    if (restart) cursor_ = 0;
    for (; cursor_ < entries_.size() && entries_[cursor_].baseIndex <= index; ++cursor_) {
        const Entry& entry = entries_[cursor_];
        // Entries of characters that were passed without drawing are skipped, and the cursor still
        // moves past them.
        if (entry.baseIndex < index) continue;
        font.DrawRubi(at + Point2D{entry.offset, -kRubyRise}, entry.code, screen);
    }
}
