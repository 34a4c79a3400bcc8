// The activity's one-line text editor. The game reads its text every frame while it is open.
#pragma once

#include <string>
#include <string_view>

class MethodTable;

class TextEditor {
public:
    void Bind(MethodTable& methods);

    bool IsOpen() const { return open_; }
    const std::string& Text() const { return text_; }

    void Append(std::string_view text) { text_ += text; }
    void EraseLastCharacter();

    // Each of these closes the editor: with the text as it stands, as it was at first, or as given.
    void Accept() { open_ = false; }
    void Cancel() { Answer(initialText_); }
    void Answer(std::string_view text);

private:
    bool open_ = false;
    std::string initialText_;
    std::string text_;
};
