#pragma once

#include <string_view>

#include "src/story/event/event_cast.h"
#include "src/story/speech_frame.h"
#include "src/story/window_motion.h"
#include "src/text/rubi.h"

// The window in which an event's characters speak. It prints one character or code to a frame; a tap or A
// shows the rest at once, up to the next pause.
//
//     #r #g #w #x             the colour
//     @1 @2 @3                the pitch of the blips
//     @p                      waits for a tap
//     @c                      clears the window
//     @w3                     waits 3 times 10 frames
//     &SetAni 2 *happy&       changes the animation of sprite 2 and its child
class oTextWindowObject {
public:
    oTextWindowObject(EventCast& cast, WaitCursor& waitCursor);

    // Takes a few frames, and holds until the next change.
    void SetSide(SpeechFrame::Side side);
    // Opens, prints, waits for the player and closes.
    void Show(std::string_view text, int speaker);

private:
    void Draw(int alpha = kOpaque);
    void BeginFrame();
    void DoPause();

    void Do(std::string_view text);
    void PrintUnit(int unit, int index);
    void WrapBeforeWord();
    void NewLine();
    bool PrintCharacter(CharCode character, int index);
    void DoCode();
    void DoCommand();
    void PauseInText();

    EventCast& cast_;
    WaitCursor& waitCursor_;
    SpeechFrame frame_;
    CRubi rubi_;
    int speaker_ = kNoSpeaker;
    Point2D origin_;

    // While a text prints.
    std::string_view rest_;
    std::string_view afterWord_;  // what follows the word that was measured last
    Point2D next_;                // where the next character goes
    bool skip_ = false;
};
