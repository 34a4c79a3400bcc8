/*
 * Keeps the present state of the pen and the keys in now_, and queues a copy in changes_ when a
 * button or a game key goes down or up. Take hands out the oldest copy, or now_ itself once the
 * queue is empty, so movement alone adds no copy. While the editor is open, key presses go to Edit
 * instead, but releases still reach the game's keys.
 */
#include "host/controls.h"

#include <SDL.h>

#include "host/text_editor.h"

namespace {

int GameKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KEY_A;
        case SDLK_ESCAPE: return KEY_B;
        case SDLK_TAB: return KEY_FAST;
        case SDLK_UP: return KEY_UP;
        case SDLK_DOWN: return KEY_DOWN;
        case SDLK_LEFT: return KEY_LEFT;
        case SDLK_RIGHT: return KEY_RIGHT;
        default: return 0;
    }
}

}  // namespace

void Controls::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: MovePen(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            MovePen(event.button.x, event.button.y);
            now_.touchCount = event.type == SDL_MOUSEBUTTONDOWN ? 1 : 0;
            changes_.push_back(now_);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key); break;
        case SDL_TEXTINPUT:
            if (editor_.IsOpen()) editor_.Append(event.text.text);
            break;
    }
}

HostInput Controls::Take() {
    if (changes_.empty()) return now_;
    const HostInput input = changes_.front();
    changes_.pop_front();
    return input;
}

void Controls::HandleKey(const SDL_KeyboardEvent& event) {
    const bool down = event.type == SDL_KEYDOWN;
    // A release passes on, so a key held when the editor opened does not stay down in now_.
    if (down && editor_.IsOpen()) return Edit(event);

    // Alt+Tab and the like are meant for the desktop.
    if (event.repeat || (down && (event.keysym.mod & (KMOD_ALT | KMOD_GUI)))) return;

    const int key = GameKey(event.keysym.sym);
    const int keys = down ? now_.keys | key : now_.keys & ~key;
    // A key without a game meaning gives 0, and so ends here.
    if (keys == now_.keys) return;
    now_.keys = keys;
    changes_.push_back(now_);
}

void Controls::Edit(const SDL_KeyboardEvent& event) {
    if (event.keysym.sym == SDLK_BACKSPACE) editor_.EraseLastCharacter();
    // A held Backspace goes on erasing, but a held Return or Escape acts at most once.
    if (event.repeat) return;
    if (GameKey(event.keysym.sym) == KEY_A) editor_.Accept();
    if (GameKey(event.keysym.sym) == KEY_B) editor_.Cancel();
}

void Controls::MovePen(int x, int y) { now_.fingers[0] = {static_cast<float>(x), static_cast<float>(y)}; }
