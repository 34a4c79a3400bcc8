// A sprite sheet, played by each kind of handle and touched.

#include "src/core.h"
#include "src/graphics/animation_swap.h"
#include "tests/fuzz/stage.h"

namespace {

constexpr std::string_view kName = "fuzz.spr";
constexpr int kAnimations = 6;
constexpr int kSteps = 4;
constexpr size_t kLargestSeed = 8192;

void Touch(const AnimationShellObject& handle, Point2D pixel) {
    const PointF finger = {static_cast<float>(pixel.x), static_cast<float>(pixel.y)};
    RunGameFrames(0, {.touchCount = 1, .fingers = {finger}});
    pen.Process();
    handle.Touching();
}

void PlayMain(int animation) {
    AnimationShellObject handle(kName, {100, 100}, animation);
    handle.TotalAnimationTime();
    // The loop moves FrameClock on by hand, because Touch asks RunGameFrames for zero frames and
    // nothing else here lets time pass.
    for (int step = 0; step < kSteps; ++step, ++FrameClock) {
        handle.Play();
        handle.PlayMirror();
        handle.PlayScale(2);
        handle.PlayRotate(45.0f);
        // The finger goes down a diagonal, from (40, 670) at step 0 to (130, 760) at step 3, so
        // the handle is touched at four places.
        Touch(handle, {40 + 30 * step, 670 + 30 * step});
    }
    handle.Position("pos");
    handle.CenterX();
    handle.CenterY();
    handle.Select("on");
}

void PlaySub(int animation) {
    AnimationShellOBJObject handle(kName, {}, animation);
    for (int step = 0; step < kSteps; ++step, ++FrameClock) {
        handle.Play();
        handle.PlayRotate();
        handle.PlayScale();
        handle.PlayCenterShadow();
    }
}

// One character serves every animation of an input, so state left by the previous animation is
// carried into the next Select. The handles of PlayMain and PlaySub start anew each time.
void PlayTalking(AnimationSwapObject& character, int animation) {
    character.Select(animation);
    character.GetVariablePos("pos");
    for (int step = 0; step < kSteps; ++step, ++FrameClock) {
        character.Play();
        character.PlayMirror();
    }
    if (character.IsKuchiSide()) character.SetNoTalkAnimation();
}

}  // namespace

std::vector<Bytes> Seeds() {
    std::vector<Bytes> seeds;
    for (const auto& file : SampleFiles("ani", ".spr")) {
        if (file_size(file) <= kLargestSeed) seeds.push_back(ReadBytes(file));
    }
    return seeds;
}

void Fuzz(Input bytes) {
    // The sheet must be in place before anything opens kName. Declared first, it is also destroyed
    // last, after the character that uses it.
    const ScopedData sheet(Format("/ani/%s", kName), bytes);
    AnimationSwapObject character(kName);
    for (int animation = 0; animation < kAnimations; ++animation) {
        PlayMain(animation);
        PlaySub(animation);
        PlayTalking(character, animation);
        // Without a sheet the other animations would repeat the same case, so one round is enough.
        // The check comes after the calls, so that round still plays handles that have no sheet.
        if (!AnimationShellObject(kName).Sheet()) break;
    }
    G3X_Reset();
    aniMaster.Reset();
}
