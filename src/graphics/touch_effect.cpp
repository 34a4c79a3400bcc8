/*
 * Shows a pair of growing rings where a touch begins. DrawAll samples the touch panel, starts a
 * ripple when a press follows a release, then draws and ages the running ones. The ripples are a
 * fixed set of slots, and a slot is in use while it has an age.
 */
#include "src/graphics/touch_effect.h"

#include <algorithm>

#include "platform/display/display.h"
#include "platform/display/view.h"
#include "platform/input.h"
#include "src/graphics/cell.h"

namespace {

// Both rings grow until the turning age; then the inner one shrinks again.
constexpr int kTurningAge = 15;
constexpr int kLastAge = 30;

// Growth 0 gives 0.5, 15 gives 0.75 and 30 gives 1.
float RingScale(int growth) { return 0.5f + 0.25f * growth / kTurningAge; }

}  // namespace

std::unique_ptr<TouchEffect> touchEffect;

TouchEffect::TouchEffect() : sheet_(SpriteSheet::Load("touch_effect.spr", SpriteSheet::Kind::Main)) {
    if (!sheet_) return;
    // Selecting a name that the sheet lacks changes nothing, so animation 1 remains as the
    // fallback.
    Ripple idle = {.inner = Playhead(1), .outer = Playhead(1)};
    idle.inner.Select(*sheet_, "touch_effect_00");
    idle.outer.Select(*sheet_, "touch_effect_01");
    ripples_.fill(idle);
}

void TouchEffect::DrawAll() {
    const bool rotated = GX_GetViewport(kMainScreen).rotated;
    const ScopedLayer layer(LAYER_TOUCH);
    G3X_Reset();

    TPData record;
    TP_RequestRawSampling(&record);
    // touchHeld_ keeps a resting finger from starting a ripple in every frame.
    if (record.touch && !touchHeld_) {
        Start(GX_DPtoLP(kMainScreen, record.raw[0]));
        // One rotation serves all ripples, so those still running turn with the newest.
        rotation_ = rotated ? kQuarterTurn : 0;
    }
    touchHeld_ = record.touch;

    for (Ripple& ripple : ripples_) {
        // Tested before drawing, so ages 0 to 30 are drawn, 31 frames in all.
        if (ripple.age > kLastAge) ripple.age.reset();
        if (!ripple.age) continue;
        Draw(ripple);
        ++*ripple.age;
    }
}

void TouchEffect::Reset() {
    for (Ripple& ripple : ripples_) ripple.age.reset();
}

void TouchEffect::Start(Point2D center) {
    const auto free = std::ranges::find_if(ripples_, [](const Ripple& ripple) { return !ripple.age; });
    // With every slot in use, the new touch shows no ripple.
    if (free == ripples_.end()) return;
    free->age = 0;
    free->center = center;
}

void TouchEffect::Draw(Ripple& ripple) {
    const int age = *ripple.age;
    const auto play = [&](Playhead& ring, int growth) {
        // Without a sheet nothing is drawn, but the ripples still age and free their slots.
        ring.Play(sheet_ ? &*sheet_ : nullptr, [&](MainCell cell) {
            cell.DrawIndexScaleRotate(ripple.center, RingScale(growth), rotation_, kOpaque - age);
        });
    };
    // The inner ring's growth is 10 at age 10, 15 at 15, 10 again at 20 and 0 at 30.
    play(ripple.inner, std::min(age, kLastAge - age));
    play(ripple.outer, age);
}
