#pragma once

#include <string_view>

#include "platform/fixed_text.h"
#include "src/text/rubi.h"

// One comment on the sub screen.
class oCommentTextObject {
public:
    // Clears the sub canvas.
    void SetText(std::string_view text);

    // In every frame.
    void Process() { Draw(); }

private:
    void Draw();

    FixedText<1024> text_;
    int shown_ = -1;
    CRubi rubi_;
};
