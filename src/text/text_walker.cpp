#include "src/text/text_walker.h"

#include <algorithm>

#include "src/text/utf8.h"

TextWalker::TextWalker(std::string_view text, int count, const Column& column)
    : text_(text),
      count_(count == kWholeText ? GetStrLength(text) : std::min(count, GetStrLength(text))),
      column_(column),
      pen_(column.at) {
    if (IsJapanese()) column_.width.reset();
}

std::optional<TextWalker::Item> TextWalker::Next() {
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

void TextWalker::NewPage() {
    index_ = static_cast<int>(std::min(text_.find_first_not_of("\r\n", index_), text_.size()));
    pen_ = column_.at;
}

void TextWalker::WrapBeforeWord() {
    std::string_view rest = text_.substr(index_);
    if (pen_.x + font.GetWordWidth(rest, column_.size) > column_.at.x + *column_.width) NewLine();
    wordEnd_ = GetStrLength(text_) - GetStrLength(rest);
}

char TextWalker::TakeByte() { return IsIndex(index_, text_) ? text_[index_++] : '\0'; }
