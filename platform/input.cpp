/*
 * Takes one snapshot of keys and touch per render call and then runs the game frames, which all
 * see that same snapshot. It is stored before the first OS_Run, while the game thread is not
 * running, so the shared variables need no lock.
 */
#include "platform/input.h"

#include <algorithm>
#include <cmath>

#include "platform/display/view.h"
#include "platform/game_thread.h"

namespace {

constexpr int kMaxFramesPerCall = 6;
constexpr int kFastModeFactor = 3;

// Far outside any window, and small enough for the conversion to logical coordinates.
constexpr float kFarthestPixel = 1 << 20;

TPData touchData;
uint16_t hostKeys = 0;
uint16_t lastFrameKeys = 0;
bool fastMode = false;

int ToPixel(float coordinate) {
    // NaN would pass through the clamp, and converting it or an out-of-range float to int is
    // undefined.
    if (std::isnan(coordinate)) return 0;
    return static_cast<int>(std::clamp(coordinate, -kFarthestPixel, kFarthestPixel));
}

void StoreTouch(const HostInput& input) {
    touchData.touch = input.touchCount > 0;
    touchData.multi = input.touchCount > 1;
    touchData.x = touchData.y = 0;
    // The count may exceed the two fingers that are delivered, so the array's size limits the
    // loop.
    for (int i = 0; i < std::min<int>(input.touchCount, input.fingers.size()); ++i) {
        TP_SetPos(&touchData, i, ToPixel(input.fingers[i].x), ToPixel(input.fingers[i].y));
    }
}

}  // namespace

void TP_Init() { touchData = {}; }

int TP_RequestRawSampling(TPData* out) {
    *out = touchData;
    return 0;
}

void TP_SetPos(TPData* record, int index, int x, int y) {
    if (index != 0 && index != 1) return;
    record->raw[index] = {x, y};
    if (index != 0) return;
    const Point2D logical = GX_DPtoLP(kMainScreen, {x, y});
    record->x = logical.x;
    record->y = logical.y;
}

uint16_t PAD_Read() { return hostKeys; }

void RunGameFrames(int frames, const HostInput& input) {
    hostKeys = static_cast<uint16_t>(input.keys);
    StoreTouch(input);

    // Counted first: a toggle of the fast mode takes effect with the next call.
    const int count = std::clamp(frames, 0, kMaxFramesPerCall) * (fastMode ? kFastModeFactor : 1);
    for (int i = 0; i < count; ++i) {
        // A held key toggles once, because lastFrameKeys equals hostKeys from the second frame on.
        // A call with 0 frames skips this, so a key still held at the next call counts as newly
        // pressed then.
        if (hostKeys & ~lastFrameKeys & KEY_FAST) fastMode = !fastMode;
        lastFrameKeys = hostKeys;
        OS_Run();
    }
}
