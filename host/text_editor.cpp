#include "host/text_editor.h"

#include "host/java/method_table.h"

void TextEditor::Bind(MethodTable& methods) {
    // The length is no use as a limit: the screens pass 0 or 1 whatever their boxes hold, and cut the text
    // themselves.
    methods.Bind("UI_StartEditText", [this](const std::string& text, int /*maxLength*/) {
        text_ = initialText_ = text;
        open_ = true;
    });
    methods.Bind("UI_GetEditState", [this] { return open_; });
    methods.Bind("UI_GetEditText", [this] { return text_; });
}

void TextEditor::EraseLastCharacter() {
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (!text_.empty() && continuesCharacter(text_.back())) text_.pop_back();
    if (!text_.empty()) text_.pop_back();
}

void TextEditor::Answer(std::string_view text) {
    text_ = text;
    open_ = false;
}
