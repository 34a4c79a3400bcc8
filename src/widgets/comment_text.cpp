/*
 * Keeps one comment and draws it on the sub screen while a counter runs from 0 to the text's
 * length in bytes, then skips one frame and starts over.
 */
#include "src/widgets/comment_text.h"

#include "src/text/font.h"
#include "src/text/utf8.h"

namespace {

constexpr Point2D kTextPlace = {176, 334};
constexpr size_t kExpandedSize = 256;
constexpr int kIdle = -1;

}  // namespace

void oCommentTextObject::SetText(std::string_view text) {
    font.ClearFontScreenSub();
    text_ = text;
    shown_ = kIdle;
}

void oCommentTextObject::Draw() {
    if (shown_ != kIdle) {
        FixedText<kExpandedSize> expanded;
        rubi_.SetRubi(text_, expanded);
        // The wrap leaves the same margin on the right as on the left.
        font.StringSub(expanded, {.at = kTextPlace, .rubi = &rubi_, .wrap = kFrameWidth - 2 * kTextPlace.x});
    }
    shown_ = shown_ < GetStrLength(text_) ? shown_ + 1 : kIdle;
}
