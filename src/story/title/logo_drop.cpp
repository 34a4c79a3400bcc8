/*
 * One frame counter drives everything here: Play advances it and draws by it, and Accept moves it
 * forward to the prompt's first frame.
 */
#include "src/story/title/logo_drop.h"

#include "src/core.h"

namespace {

constexpr int kLogoY = 96;
constexpr int kDropDistance = 120;
constexpr int kPromptY = 720;

constexpr int kFramesBeforeDrop = 10;
constexpr int kDropFrames = 60;
constexpr int kPromptFrame = 80;

constexpr int kPulseAlpha = 15;  // both its middle and its swing
constexpr float kPulseRadiansPerFrame = 0.05f;

}  // namespace

LogoDrop::LogoDrop() : logo_("sub_title_logo.spr", {}, "logo"), prompt_("title.spr", {0, kPromptY}) {
    prompt_.CenterX();
}

void LogoDrop::Play() {
    ++frames_;
    DrawLogo();
    if (frames_ < kPromptFrame) return;

    // The angle starts from zero at frame 80, so the prompt begins at alpha 15 and then swings
    // between 0 and 30.
    const float angle = static_cast<float>(frames_ - kPromptFrame) * kPulseRadiansPerFrame;
    prompt_.Play(ToInt(kPulseAlpha + kPulseAlpha * Sin(angle)));
}

void LogoDrop::DrawLogo() {
    // At frame 40, done and left are both 30: the logo is 30 * 30 * 120 / 3600 = 30 pixels below
    // its resting place, at half opacity. Squaring left slows it as it arrives.
    const int done = Clamp(frames_ - kFramesBeforeDrop, 0, kDropFrames);
    const int left = frames_ < kFramesBeforeDrop ? 0 : kDropFrames - done;
    const Rect view = GX_GetViewport().logical;
    logo_.PlayAt({view.x + (view.w - logo_.CurrentWidth()) / 2,
                  kLogoY + left * left * kDropDistance / (kDropFrames * kDropFrames)},
                 kOpaque * done / kDropFrames);
}

bool LogoDrop::Accept() {
    if (frames_ >= kPromptFrame) return true;
    frames_ = kPromptFrame;
    return false;
}
