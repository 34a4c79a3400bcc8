/*
 * Steps a cycle of waiting, fading out, loading and fading in, with topTimer_ and topBlend_ as its
 * state.
 */
#include "src/story/opening/credit_slides.h"

#include "src/core.h"

namespace {

constexpr int kLastSlide = 15;
constexpr int kSlideSteps = 381;
constexpr int kFullBlend = 15;
constexpr int kSlowFadeInterval = 5;  // of the last slide but one

}  // namespace

void CreditSlides::Step(bool lastPageComing) {
    ++frameCount_;
    // Once slide 15 is loaded topPage_ is 16, so the timer stops at 381 and that slide stays.
    if (topPage_ <= kLastSlide) --topTimer_;

    if (topTimer_ <= 0) {
        FadeOutAndChange();
    } else if (topBlend_ < kFullBlend) {
        FadeIn(lastPageComing);
    }
    G2S_SetBlendAlpha(kMaskBG2, kMaskBG0 | kMaskSprites, topBlend_, kFullBlend - topBlend_);
}

void CreditSlides::FadeOutAndChange() {
    if (topBlend_ > 0) {
        --topBlend_;
        return;
    }
    bgManager.LoadSubBGXCache(Format("staff_top%i.bgx", topPage_++), kBG2);
    topTimer_ = kSlideSteps;
}

void CreditSlides::FadeIn(bool lastPageComing) {
    // While topPage_ is 15, slide 14 is on show; its fade takes about 75 steps instead of 15.
    if (topPage_ != kLastSlide || frameCount_ % kSlowFadeInterval == 0) ++topBlend_;
    if (lastPageComing && topBlend_ == 1) G2_ClearBG(kSubScreen, kBG0);
}
