// Turns the mouse and the keyboard into the pen and the keys, or into typing while the editor is open. A
// finger arrives as a mouse.
#pragma once

#include <deque>

#include "platform/input.h"

class TextEditor;
union SDL_Event;
struct SDL_KeyboardEvent;

class Controls {
public:
    explicit Controls(TextEditor& editor) : editor_(editor) {}

    void Handle(const SDL_Event& event);

    // The input for the next displayed frame. Every press and every release gets a frame of its own, so that
    // no click is too quick to be seen.
    HostInput Take();

private:
    void HandleKey(const SDL_KeyboardEvent& event);
    void Edit(const SDL_KeyboardEvent& event);
    void MovePen(int x, int y);

    TextEditor& editor_;
    HostInput now_;
    std::deque<HostInput> changes_;
};
