#pragma once

#include <optional>
#include <string_view>

#include "src/text/font.h"
#include "src/text/utf8.h"

// Walks a left-aligned text and keeps the pen's place. It wraps, follows line feeds and sets the font's
// colour by itself; characters and "@" codes are the caller's to act on.
class TextWalker {
public:
    struct Column {
        Point2D at;
        int pitch = 0;
        std::optional<int> width;  // none for no wrapping; Japanese never wraps
        FontSize size = FontSize::Main;
        bool colorMarkup = true;  // or else "#" is a character
    };

    struct Item {
        int index = 0;           // of its first byte
        CharCode character = 0;  // 0 for a code
        char code = '\0';        // the letter behind an "@"
    };

    // Walks what begins within the first `count` bytes.
    TextWalker(std::string_view text, int count, const Column& column);

    std::optional<Item> Next();

    int Count() const { return count_; }
    // The bytes, and the characters and codes of any kind, that have been walked.
    int Index() const { return index_; }
    int Steps() const { return steps_; }

    Point2D Pen() const { return pen_; }
    void Advance(int width) { pen_.x += width + font.letterSpacing; }
    void NewLine() { pen_ = {column_.at.x, pen_.y + column_.pitch}; }
    // Also passes the line ends that follow.
    void NewPage();

private:
    void WrapBeforeWord();
    char TakeByte();

    std::string_view text_;
    int count_ = 0;
    Column column_;
    Point2D pen_;
    int index_ = 0;
    int wordEnd_ = 0;
    int steps_ = 0;
};

// Inline, because the lists write all their text again in every frame.
inline std::optional<TextWalker::Item> TextWalker::Next() {
    while (index_ < count_) {
        if (column_.width && index_ >= wordEnd_) WrapBeforeWord();
        ++steps_;

        const int start = index_;
        const std::string_view rest = text_.substr(start);
        const CharCode character = ltGetCode(rest);
        index_ += ltGetCodeSize(rest);
        if (character == '\n') {
            NewLine();
        } else if (character == '#' && column_.colorMarkup) {
            font.FontColorSet(TakeByte());
        } else if (character == '@') {
            return Item{.index = start, .code = TakeByte()};
        } else {
            return Item{.index = start, .character = character};
        }
    }
    return std::nullopt;
}
