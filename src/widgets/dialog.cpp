/*
 * Runs a message box in a frame loop of its own: Ask opens the window, writes the text once, then
 * plays the box and its buttons until one is clicked. Opening and closing both drive Play with a
 * progress between 0 and 1, which scales the window over a dimmed screen.
 */
#include "src/widgets/dialog.h"

#include <algorithm>

#include "platform/display/view.h"
#include "src/frame.h"
#include "src/graphics/draw.h"
#include "src/widgets/standard_buttons.h"

namespace {

// Heights count from the middle of the window.
constexpr int kTextY = -44;
constexpr int kTextLeading = 3;
constexpr int kLargeButtonY = 136;
constexpr int kButtonRisePerSize = 50;
constexpr int kYesX = 404;
constexpr int kNoX = 164;

constexpr int kLargeWindowAnimation = 2;
constexpr int kDimAlpha = 16;

constexpr int kGrowFrames = 8;
constexpr int kCloseFrames = 19;  // the dimming outlasts the window

// Each smaller size raises the buttons by 50: Small, which is 2, puts them 136 - 100 = 36 below
// the dialog's middle.
int ButtonY(DialogSize size) {
    return GetDialogY() + kLargeButtonY - kButtonRisePerSize * static_cast<int>(size);
}

// Stays at 1 from frame 8 on, so that closing goes on dimming up to frame 19 with the window at
// scale 0.
float Progress(int frame) { return static_cast<float>(std::min(frame, kGrowFrames)) / kGrowFrames; }

}  // namespace

oDialogObject::oDialogObject(DialogSize size)
    : window_("load_win.spr", {kCenterX, GetDialogY()}, kLargeWindowAnimation + static_cast<int>(size)),
      yesButton_(YesButton({kYesX, ButtonY(size)})),
      noButton_(NoButton({kNoX, ButtonY(size)})),
      okButton_(OkButton({0, ButtonY(size)})) {
    // Centering needs the picture's width, which is known only once the button is made; the x of 0
    // above is a placeholder.
    okButton_.CenterX(kCenterX);
}

oDialogObject::oDialogObject(const AnimationShellObject& window) : window_(window) {}

void oDialogObject::DoDialog(DialogText text) { Ask(text, {&okButton_}); }

bool oDialogObject::DoYesNoDialog(DialogText text) {
    return Ask(text, {&yesButton_, &noButton_}) == &yesButton_;
}

const oButtonObject* oDialogObject::Ask(DialogText text, std::initializer_list<oButtonObject*> buttons) {
    const ScopedLayer layer(LAYER_DIALOG);
    DoOpen();
    DrawText(text);
    for (;; video.VSyncProcess()) {
        systemDS.PreFrameProcess();
        Play();
        // The buttons all follow the pen and draw before the first is asked, because a click
        // leaves the loop at once.
        for (oButtonObject* button : buttons) button->Process();
        for (oButtonObject* button : buttons) {
            if (!button->Clicked()) continue;
            // The text is not part of what Play scales, so it has to go before the window shrinks.
            font.ClearFontScreenMain();
            DoClose();
            return button;
        }
    }
}

void oDialogObject::DoOpen() {
    for (int frame = 1; frame <= kGrowFrames; ++frame) RunFrame([&] { Play(Progress(frame)); });
    systemDS.PreFrameProcess();
}

void oDialogObject::DoClose() {
    for (int frame = 1; frame <= kCloseFrames; ++frame) RunFrame([&] { Play(1 - Progress(frame)); });
    systemDS.PreFrameProcess();
}

void oDialogObject::Play(float open) {
    draw.DrawBox2(GX_GetViewport().logical, kBlack, kDimAlpha);
    // Squaring the remainder makes the window grow fast and then settle: halfway open gives a
    // scale of 0.75.
    window_.PlayScale(1 - (1 - open) * (1 - open));
}

void oDialogObject::DrawText(DialogText text) {
    FixedText<kTextSize> shown(text.text);
    if (text.isFile) systemDS.LoadText(text.text, shown);
    font.ClearFontScreenMain();
    font.StringScreenCenter(shown, {.y = GetDialogY() + kTextY, .extra = kTextLeading, .rubi = &rubi_});
}
