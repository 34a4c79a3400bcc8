#pragma once

// Whether the pen holds a widget. It falls a frame late, and so is still set in the frame of the release.
struct LingeringPress {
    bool pressed = false;
    bool pressedLinger = false;

    // Once a frame.
    void Follow(bool held) {
        pressed = held || (pressed && pressedLinger);
        pressedLinger = held;
    }
};
