#pragma once

#include <initializer_list>
#include <string_view>

#include "src/text/font.h"
#include "src/widgets/button.h"

enum class DialogSize { Large, Medium, Small };  // types 0, 1 and 2

// What a dialog says: a text, or the name of the text file that holds it.
struct DialogText {
    DialogText(const char* textOrFile) : DialogText(std::string_view(textOrFile)) {}
    DialogText(std::string_view textOrFile) : text(textOrFile), isFile(textOrFile.ends_with(".txt")) {}

    // A text that the game has put together may hold a player's name, and so never names a file.
    template <size_t N>
    DialogText(const FixedText<N>& composed) : text(composed) {}

    std::string_view text;
    bool isFile = false;
};

// The modal message box. Its Do operations run frames of their own.
class oDialogObject {
public:
    explicit oDialogObject(DialogSize size);
    // Only the dimming, opening and closing, around a window of the caller's.
    explicit oDialogObject(const AnimationShellObject& window);

    // On the dialog layer, until the player answers. The Back key answers No.
    void DoDialog(DialogText text);
    bool DoYesNoDialog(DialogText text);

    // The pieces, on the current layer.

    // Both end with a frame prepared.
    void DoOpen();
    void DoClose();
    // Draws the box, from closed (0) to open (1).
    void Play(float open = 1);
    void DrawText(DialogText text);

    AnimationShellObject& Window() { return window_; }

private:
    // Answers the button that was clicked; the first one, when several were.
    const oButtonObject* Ask(DialogText text, std::initializer_list<oButtonObject*> buttons);

    AnimationShellObject window_;
    oButtonObject yesButton_;
    oButtonObject noButton_;
    oButtonObject okButton_;
    CRubi rubi_;
};
