#include <algorithm>

#include "platform/display/display.h"
#include "platform/saturate.h"
#include "src/frame.h"
#include "src/graphics/draw.h"
#include "src/graphics/touch_effect.h"

namespace {

// From black to normal, both counted.
constexpr int kLevels = 1 - kBrightnessBlack;
constexpr int kSlowFramesPerStep = 4;

int Stride(int step) { return std::max(step, 1); }

// The steps that pass every level.
int StepCount(int step) { return (kLevels - 1) / Stride(step) + 1; }

int Stepped(int brightness, int levels) {
    return std::clamp(SaturatedInt(int64_t{brightness} + levels), kBrightnessBlack, 0);
}

// The time of one step, over new frames or over the last picture.
void StepOverNewFrame() {
    RunFrame();
    ++FrameClock;
}

void StepOverLastPicture(int frames = 1) {
    video.WaitVSync(frames);
    ++FrameClock;
}

void EndFadeOut() {
    G3X_Reset();
    touchEffect->Reset();
}

}  // namespace

DrawObject draw;

void DrawObject::SetBrightness(int brightness) {
    mainBrightness_ = brightness;
    GX_SetMasterBrightness(brightness);
}

void DrawObject::SetSubBrightness(int brightness) {
    subBrightness_ = brightness;
    GXS_SetMasterBrightness(brightness);
}

void DrawObject::SetBothBrightness(int brightness) {
    SetBrightness(brightness);
    SetSubBrightness(brightness);
}

void DrawObject::StepMain(int levels) { SetBrightness(Stepped(mainBrightness_, levels)); }
void DrawObject::StepSub(int levels) { SetSubBrightness(Stepped(subBrightness_, levels)); }

void DrawObject::FadeIn(int step) {
    for (int i = 0; i < kLevels; ++i) {
        StepOverNewFrame();
        StepMain(Stride(step));
        StepSub(Stride(step));
        if (FadedIn()) break;
    }
}

void DrawObject::FadeInOnly(int step, int framesPerStep) {
    for (int i = 0; i < kLevels; ++i) {
        StepOverLastPicture(framesPerStep);
        StepMain(Stride(step));
        StepSub(Stride(step));
        if (FadedIn()) break;
    }
}

void DrawObject::FadeInOnlyMain(int step) {
    for (int i = 0; i < StepCount(step); ++i) {
        StepOverLastPicture();
        StepMain(Stride(step));
    }
    SetBrightness(0);
}

void DrawObject::FadeInOnlySub(int step) {
    for (int i = 0; i < kLevels; ++i) {
        StepOverNewFrame();
        StepSub(Stride(step));
        if (subBrightness_ == 0) break;
    }
}

void DrawObject::FadeInOnlySubSlow(int step) {
    for (int i = 0; i < kLevels; ++i) {
        for (int frame = 0; frame < kSlowFramesPerStep; ++frame) StepOverLastPicture();
        StepSub(Stride(step));
    }
}

void DrawObject::FadeOut(int step) {
    for (int i = 0; i < StepCount(step); ++i) {
        StepOverNewFrame();
        StepMain(-Stride(step));
        StepSub(-Stride(step));
    }
    EndFadeOut();
}

void DrawObject::FadeOutOnly(int step, int framesPerStep) {
    for (int i = 0; i < StepCount(step); ++i) {
        StepOverLastPicture(framesPerStep);
        StepMain(-Stride(step));
        StepSub(-Stride(step));
    }
    EndFadeOut();
}

void DrawObject::FadeOutOnlyMain(int step) {
    for (int i = 0; i < StepCount(step); ++i) {
        StepOverLastPicture();
        StepMain(-Stride(step));
    }
    SetBrightness(kBrightnessBlack);
    EndFadeOut();
}

void DrawObject::FadeOutOnlySub(int step) {
    for (int i = 0; i < StepCount(step); ++i) {
        StepOverLastPicture();
        StepSub(-Stride(step));
    }
    EndFadeOut();
}
