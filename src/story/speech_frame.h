#pragma once

#include "src/graphics/animation_shell.h"
#include "src/graphics/animation_swap.h"

// The frame along the main screen's lower edge in which people speak, in events and in the opening.
class SpeechFrame {
public:
    // Its animations. A speaker on the left takes the right frame.
    enum class Side { Left = 1, Right, Center };

    // In the window as it is now.
    static Point2D TextOrigin();
    static Point2D CursorPlace();

    SpeechFrame();

    void SetSide(Side side) { windowFrame_.Select(static_cast<int>(side)); }
    // The name plate may be null.
    void Draw(AnimationShellObject* namePlate, int alpha);

private:
    AnimationSwapObject windowFrame_{"event_window_1.spr"};
};
