/*
 * Plays the save label and a small figure that walks sixteen pixels again and again while a shared
 * counter is not 0. A positive counter falls by one in each Process and a negative one stays. At 0
 * Process returns before it draws or counts, so the next showing takes up the walk where it
 * stopped.
 */
#include "src/widgets/auto_save_icon.h"

#include <array>

#include "src/graphics/video.h"

namespace {

// From the bottom left of the main screen.
constexpr Point2D kLabelPlace = {69, -32};
constexpr Point2D kWalkerPlace = {77, -16};

constexpr int kWalkLength = 16;
constexpr int kFramesPerPixel = 2;
constexpr int kPixelsPerTilt = 2;
constexpr int kHopHeight = 2;  // at both ends of the walk
constexpr std::array<float, 4> kTilts = {0, 20, 0, 340};

int autoSaveIconFrames = 0;

}  // namespace

void SetAutoSaveIcon(int frames) { autoSaveIconFrames = frames; }

oAutoSaveIconObject::oAutoSaveIconObject()
    : labelAnimation_(picture_.Find("save_effect_02")), walkerAnimation_(picture_.Find("save_effect_01")) {}

void oAutoSaveIconObject::Process() {
    if (autoSaveIconFrames == 0) return;
    if (autoSaveIconFrames > 0) --autoSaveIconFrames;

    const Point2D bottom = {0, GetUnderScreen(kMainScreen)};
    picture_.Select(labelAnimation_);
    picture_.PlayAt(bottom + kLabelPlace);

    const int walked = frameCount_ / kFramesPerPixel;
    // A walk lasts 32 frames, two to a pixel; the figure stands 2 pixels higher at pixels 0 and
    // 15.
    const int hop = walked == 0 || walked == kWalkLength - 1 ? kHopHeight : 0;
    picture_.Select(walkerAnimation_);
    picture_.Position(bottom + kWalkerPlace + Point2D{walked, -hop});
    // Frame 6 is pixel 3, which picks entry 1, a tilt of 20.
    picture_.PlayRotate(kTilts[walked / kPixelsPerTilt % kTilts.size()]);
    frameCount_ = (frameCount_ + 1) % (kWalkLength * kFramesPerPixel);
}
