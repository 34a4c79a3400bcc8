// What the player itself draws over the game: a toast, and the line of the open text editor.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

class TextOverlay {
public:
    static constexpr int kToastFrames = 150;

    // Needs neither a GL context nor the font until there is something to draw.
    TextOverlay();
    ~TextOverlay();

    // Replaces the toast that is showing.
    void ShowToast(std::string_view text);

    // The text being edited; nothing while the editor is closed.
    void SetEditorLine(std::optional<std::string_view> text);

    // Once for each game frame.
    void Advance();

    // After the library has drawn, with the context current. Leaves the GL state as it found it.
    void Draw(int windowWidth, int windowHeight);

    // The GL context is gone, and the overlay's objects with it.
    void ForgetContext();

private:
    struct State;
    std::unique_ptr<State> state_;
};
