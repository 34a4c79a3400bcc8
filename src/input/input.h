#pragma once

#include <cstdint>

#include "platform/input.h"

// The keys of this frame. B is the device's Back key.
class InputObject {
public:
    void Init();

    // Once a frame. A Back press that nobody asked about in its frame earns a toast now.
    void Update();

    // Held.
    bool A() const { return current_ & KEY_A; }
    bool X() const { return current_ & KEY_X; }
    bool Up() const { return current_ & KEY_UP; }
    bool Down() const { return current_ & KEY_DOWN; }
    bool PressingButton();

    // Went down in this frame.
    bool PressA() const;
    bool PressB();

    // The keys that fire in this frame under auto-repeat.
    uint16_t RepeatKeys() const { return repeat_; }

    // When A is held, ends frames until it is let go and answers true.
    bool Accept();

    // The device has none of these.
    bool L1() const { return false; }
    bool R1() const { return false; }
    bool Start() const { return false; }
    bool Select() const { return false; }

    // The handheld's reset chord.
    bool ResetKeysHeld() const { return R1() && L1() && Start() && Select(); }

private:
    bool WentDown(uint16_t key) const { return current_ & ~previous_ & key; }

    uint16_t current_ = 0;
    uint16_t previous_ = 0;
    uint16_t repeat_ = 0;
    int repeatCounter_ = 0;
    bool backToastPending_ = false;
};

extern InputObject input;
