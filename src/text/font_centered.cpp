// Words, the splitting of a text into lines, and the centred forms.
#include "src/system.h"
#include "src/text/font.h"
#include "src/text/utf8.h"

namespace {

constexpr size_t kLineSize = 512;
constexpr size_t kBlockSize = 2 * kTextSize;  // a whole text, and the line ends that wrapping adds
constexpr int kLeading = 11;

// Characters of three or four bytes: each is a word of its own.
bool IsIdeograph(CharCode code) { return code > 0xFFFF; }

// The letter behind a "#" or an "@"; 0 at the end of the text.
char TakeLetter(std::string_view& text) {
    // The "#" or "@" may be the last character, and remove_prefix on an empty view is undefined.
    if (text.empty()) return '\0';
    const char letter = text[0];
    text.remove_prefix(1);
    return letter;
}

}  // namespace

// Takes one word off the front of `text` and returns its width; whatever ends the word is taken
// with it. "ab cd" gives the widths of "a", "b" and the space and leaves "cd", so a trailing space
// counts towards the line.
int FontObject::GetWordWidth(std::string_view& text, FontSize size) const {
    int width = 0;
    while (!text.empty()) {
        const CharCode code = TakeCharacter(text);
        if (code == '&' || code == '\n' || code == '\r') break;
        if (code == '@' || code == '#') {
            TakeLetter(text);
            continue;
        }
        width += LetterWidth(code, size);
        if (code == ' ' || IsIdeograph(code)) break;
    }
    return width;
}

// Writes the lines one behind the other, with a zero byte between them, and returns their number.
// DrawBlock finds each line by that layout.
int FontObject::ReplaceString(std::string_view text, std::span<char> lines, FontSize size) const {
    TextWriter writer(lines);
    int count = 1;
    int lineWidth = 0;
    const auto endLine = [&] {
        writer.Append('\0');
        // Only a line end that fitted is counted, so that the number agrees with what `lines`
        // holds.
        if (!writer.WasCut()) ++count;
        lineWidth = 0;
    };

    while (!text.empty() && !writer.WasCut()) {
        std::string_view word = text;
        const int width = GetWordWidth(text, size);
        // GetWordWidth has moved `text` past the word, so cutting the remainder off the old view
        // leaves the word with its markup and line end.
        word.remove_suffix(text.size());
        // With a wrapWidth of 100, words of 60 and 50 are parted, as 110 is too wide; a sum of
        // exactly 100 still fits.
        if (!IsJapanese() && lineWidth + width > wrapWidth) endLine();
        // Added before the copying, because a "\n" in the word makes endLine set the sum back to
        // 0.
        lineWidth += width;

        while (!word.empty()) {
            const CharCode code = TakeCharacter(word);
            if (code == '\n') {
                endLine();
            } else if (code != '\r') {
                writer.Append(ltSetCode(code));
            }
        }
    }
    return count;
}

int FontObject::CenteredLineWidth(std::string_view line, const TextBlock& block) const {
    int width = 0;
    while (!line.empty()) {
        const CharCode code = TakeCharacter(line);
        // StringCenterLine treats "#" by the same condition; if the two differed, colour codes
        // would shift the line off its centre.
        if (code == '#' && block.rubi) {
            TakeLetter(line);
        } else {
            width += LetterWidth(code, block.size);
        }
    }
    return width;
}

void FontObject::StringCenterLine(std::string_view line, const TextBlock& block) {
    FixedText<kLineSize> expanded;
    if (block.rubi) {
        block.rubi->SetRubi(line, expanded);
    } else {
        CopyText(expanded, line);
    }
    std::string_view rest = expanded;
    const int length = GetStrLength(rest);

    Point2D at = {block.x < 0 ? -block.x : block.x - CenteredLineWidth(rest, block) / 2, block.y};
    while (!rest.empty() && rest[0] != '\n') {
        // The byte position in `expanded`, by which SetRubi filed the ruby. It has to be taken
        // before TakeCharacter shortens `rest`.
        const int index = length - GetStrLength(rest);
        const CharCode code = TakeCharacter(rest);
        if (code == '#' && block.rubi) {
            FontColorSet(TakeLetter(rest));
            continue;
        }
        if (block.rubi && IsMultiByte(code)) block.rubi->StringRubi(index, at, block.screen, false);
        DrawGlyph(at, code, block.screen, block.size);
        at.x += LetterWidth(code, block.size) + letterSpacing;
    }
}

void FontObject::DrawBlock(std::string_view text, TextBlock block, Anchor anchor) {
    std::array<char, kBlockSize> lines;
    const int count = ReplaceString(text, lines, block.size);
    const int pitch = block.extra + LineFeed() + kLeading;
    if (anchor == Anchor::Middle) block.y -= pitch * (count - 1) >> 1;

    size_t start = 0;
    for (int number = 0; number < count; ++number, block.y += pitch) {
        const std::string_view line = &lines[start];
        StringCenterLine(line, block);
        start += line.size() + 1;
    }
}

void FontObject::StringCenter(std::string_view text, const TextBlock& block) {
    DrawBlock(text, block, Anchor::FirstLine);
}

void FontObject::StringCenterSub(std::string_view text, TextBlock block) {
    block.screen = kSubScreen;
    DrawBlock(text, block, Anchor::FirstLine);
}

void FontObject::StringScreenCenter(std::string_view text, const TextBlock& block) {
    DrawBlock(text, block, Anchor::Middle);
}

void FontObject::StringYCenter(Point2D at, std::string_view text, int extra, CRubi* rubi) {
    StringScreenCenter(text, {.x = LeftAt(at.x), .y = at.y, .extra = extra, .rubi = rubi});
}
