/*
 * Sets up a walk and gives Next its helpers: the wrap check before a word, the page break and a
 * byte read that yields 0 at the end.
 */
#include "src/text/text_walker.h"

#include <algorithm>

TextWalker::TextWalker(std::string_view text, int count, const Column& column)
    : text_(text),
      count_(count == kWholeText ? GetStrLength(text) : std::min(count, GetStrLength(text))),
      column_(column),
      pen_(column.at) {
    if (IsJapanese()) column_.width.reset();
}

void TextWalker::NewPage() {
    index_ = static_cast<int>(std::min(text_.find_first_not_of("\r\n", index_), text_.size()));
    pen_ = column_.at;
}

void TextWalker::WrapBeforeWord() {
    std::string_view rest = text_.substr(index_);
    if (pen_.x + font.GetWordWidth(rest, column_.size) > column_.at.x + *column_.width) NewLine();
    // What GetWordWidth leaves in `rest` begins at wordEnd_, so Next checks for a wrap again only
    // from there.
    wordEnd_ = GetStrLength(text_) - GetStrLength(rest);
}

char TextWalker::TakeByte() { return IsIndex(index_, text_) ? text_[index_++] : '\0'; }
