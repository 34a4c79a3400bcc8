/*
 * Fades one or both screens by stepping their master brightness between black and normal. Each
 * fade describes itself in a FadePlan and passes it to Run, which alternates between letting time
 * pass and changing the brightness, and returns only when the fade is over. The brightness last
 * set is remembered, so a fade carries on from the current level.
 */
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

// A step of 0 or less counts as 1, which keeps every fade moving and StepCount from dividing by
// zero.
int Stride(int step) { return std::max(step, 1); }

// The steps that pass every level.
int StepCount(int step) { return (kLevels - 1) / Stride(step) + 1; }

// Added in 64 bits so that a huge step cannot overflow. From -2, three levels up would be 1 and
// stops at 0; a brightness on the white side also drops to 0 at its first step.
int Stepped(int brightness, int levels) {
    return std::clamp(SaturatedInt(int64_t{brightness} + levels), kBrightnessBlack, 0);
}

void EndFadeOut() {
    G3X_Reset();
    touchEffect->Reset();
}

// The time one step takes: `ticks` times a new frame, or `frames` frames over the last picture, and then a
// tick of the animation clock.
struct Pace {
    enum class Source { kNewFrame, kLastPicture };
    Source source = Source::kNewFrame;
    int frames = 1;
    int ticks = 1;

    // The clock advances once per tick, not per frame waited: one tick of four frames adds 1,
    // while four ticks of one frame add 4. With a new frame as source, `frames` is not used.
    void Pass() const {
        for (int tick = 0; tick < ticks; ++tick) {
            if (source == Source::kNewFrame) {
                RunFrame();
            } else {
                video.WaitVSync(frames);
            }
            ++FrameClock;
        }
    }
};

constexpr Pace kOverNewFrame{};

constexpr Pace OverLastPicture(int frames = 1) { return {Pace::Source::kLastPicture, frames}; }

}  // namespace

// Lies outside the unnamed namespace because draw.h declares it. The fades name its fields in this
// order, which designated initialisers require.
struct FadePlan {
    Pace pace;
    bool in = true;
    bool main = true;
    bool sub = true;
    int steps = kLevels;
    // Stops after the step in which the faded screens reach normal.
    bool untilNormal = false;
};

void DrawObject::Run(const FadePlan& fade, int step) {
    const int levels = fade.in ? Stride(step) : -Stride(step);
    for (int i = 0; i < fade.steps; ++i) {
        fade.pace.Pass();
        if (fade.main) StepMain(levels);
        if (fade.sub) StepSub(levels);
        // A screen that takes no part counts as normal, so it cannot keep the fade going.
        const bool normal = (!fade.main || mainBrightness_ == 0) && (!fade.sub || subBrightness_ == 0);
        if (fade.untilNormal && normal) break;
    }
    // Also runs when only one screen has faded out.
    if (!fade.in) EndFadeOut();
}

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

void DrawObject::FadeIn(int step) { Run({.pace = kOverNewFrame, .untilNormal = true}, step); }

void DrawObject::FadeInOnly(int step, int framesPerStep) {
    Run({.pace = OverLastPicture(framesPerStep), .untilNormal = true}, step);
}

void DrawObject::FadeInOnlyMain(int step) {
    Run({.pace = OverLastPicture(), .sub = false, .steps = StepCount(step)}, step);
    SetBrightness(0);
}

void DrawObject::FadeInOnlySub(int step) {
    Run({.pace = kOverNewFrame, .main = false, .untilNormal = true}, step);
}

void DrawObject::FadeInOnlySubSlow(int step) {
    // Does not stop at normal, so it takes all 17 steps of four frames, 68 in total, whatever the
    // step.
    Run({.pace = {Pace::Source::kLastPicture, 1, kSlowFramesPerStep}, .main = false}, step);
}

void DrawObject::FadeOut(int step) {
    // Step 3 gives 16 / 3 + 1 = 6 steps; the last one is cut short at black.
    Run({.pace = kOverNewFrame, .in = false, .steps = StepCount(step)}, step);
}

void DrawObject::FadeOutOnly(int step, int framesPerStep) {
    Run({.pace = OverLastPicture(framesPerStep), .in = false, .steps = StepCount(step)}, step);
}

void DrawObject::FadeOutOnlyMain(int step) {
    Run({.pace = OverLastPicture(), .in = false, .sub = false, .steps = StepCount(step)}, step);
    SetBrightness(kBrightnessBlack);
}

void DrawObject::FadeOutOnlySub(int step) {
    Run({.pace = OverLastPicture(), .in = false, .main = false, .steps = StepCount(step)}, step);
}
