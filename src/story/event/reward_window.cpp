/*
 * Draws the reward window and runs its frames while the player reads or chooses. The usual order
 * is Open, Write, then Dismiss, which closes by itself, or Choose, which leaves closing to the
 * caller.
 */
#include "src/story/event/reward_window.h"

#include "src/core.h"

namespace {

constexpr Point2D kWindowAt = {124, 210};
constexpr int kOpenFrames = 16;
constexpr int kLeading = 10;
constexpr int kLeadingBesidePicture = 3;

}  // namespace

RewardWindow::RewardWindow(WaitCursor& waitCursor)
    : waitCursor_(waitCursor), prizeWindow_("prize_window.spr", kWindowAt) {
    prizeWindow_.Select("window");
}

void RewardWindow::Open(int offsetY) {
    // The position is kept in the sprite, which is how Reopen finds the same place again.
    prizeWindow_.position = kWindowAt + Point2D{0, offsetY};
    Reopen();
}

void RewardWindow::Reopen() {
    sound.PlaySound(kSoundWindow);
    FadeWindowIn([this](int alpha) { prizeWindow_.Play(alpha); }, kOpenFrames);
}

void RewardWindow::Write(std::string_view text, int y) {
    font.StringScreenCenter(text, {.y = y, .extra = kLeading, .rubi = &rubi_});
}

void RewardWindow::WriteBeside(std::string_view text, Point2D at) {
    font.StringYCenter(at, text, kLeadingBesidePicture, &rubi_);
}

bool RewardWindow::Choose(oButtonObject& first, oButtonObject& second, AnimationShellObject* picture) {
    for (;;) {
        RunFrame([&] {
            prizeWindow_.Play();
            if (picture) picture->Play();
            for (oButtonObject* button : {&first, &second}) {
                button->Draw();  // the window's picture has no buttons, so the resting look is drawn here
                button->Process();
            }
        });
        // If both were clicked in one frame, the first would win.
        if (first.Clicked()) return true;
        if (second.Clicked()) return false;
    }
}

void RewardWindow::Close() {
    // The text does not fade with the window, so it is cleared before the closing starts.
    font.ClearFontScreenMain();
    CloseEventWindow([this](int alpha) { prizeWindow_.Play(alpha); });
}
