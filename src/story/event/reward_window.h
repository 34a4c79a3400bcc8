#pragma once

#include <string_view>

#include "src/graphics/animation_swap.h"
#include "src/story/window_motion.h"
#include "src/text/rubi.h"
#include "src/widgets/button.h"

// The small window in the middle of an event that announces a reward or asks a question.
class RewardWindow {
public:
    explicit RewardWindow(WaitCursor& waitCursor);

    // Opens this much below its usual place.
    void Open(int offsetY);
    // Opens where it was last.
    void Reopen();

    // Centred around a row.
    void Write(std::string_view text, int y);
    // Left-aligned, to leave room for a picture.
    void WriteBeside(std::string_view text, Point2D at);

    // Waits for a tap or A, and closes. `drawPicture` is called in each frame of the wait.
    template <typename Draw>
    void Dismiss(Point2D cursorAt, Draw&& drawPicture) {
        waitCursor_.Wait(cursorAt, [&] {
            prizeWindow_.Play();
            drawPicture();
        });
        Close();
    }
    void Dismiss(Point2D cursorAt) {
        Dismiss(cursorAt, [] {});
    }

    // Waits for one of two plain buttons, and answers whether it was the first. The window stays open.
    bool Choose(oButtonObject& first, oButtonObject& second, AnimationShellObject* picture = nullptr);
    void Close();

private:
    WaitCursor& waitCursor_;
    AnimationSwapObject prizeWindow_;
    CRubi rubi_;
};
