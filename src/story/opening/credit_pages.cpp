/*
 * Counts the roll's position and refills the plane whose page has left. Scroll itself moves
 * nothing except at a page change, so the caller has to use Place after it.
 */
#include "src/story/opening/credit_pages.h"

#include "src/core.h"

namespace {

constexpr int kPageHeight = 568;
constexpr int kScrollStep = 3;

void LoadPage(int page, Plane plane) { bgManager.LoadBGXCache(Format("staff_roll%i.bgx", page), plane); }

}  // namespace

void CreditPages::Start() {
    LoadPage(1, kBG3);
    LoadPage(2, kBG2);
    Place();
}

void CreditPages::Place() const {
    const Point2D upper = {0, scroll_};
    const Point2D lower = {0, scroll_ - kPageHeight};
    bgManager.mainBG3Offset = nextOnBG3_ ? upper : lower;
    bgManager.mainBG2Offset = nextOnBG3_ ? lower : upper;
}

bool CreditPages::Scroll() {
    scroll_ += kScrollStep;
    if (bottomPage_ == kLastPage) return false;
    // Reached after 190 steps, at 570; the two pixels beyond 568 are dropped.
    if (scroll_ >= kPageHeight) {
        scroll_ = 0;
        LoadBottom();
    }
    return true;
}

void CreditPages::LoadBottom() {
    // Page 3 goes to BG3, page 4 to BG2, and so on.
    LoadPage(++bottomPage_, nextOnBG3_ ? kBG3 : kBG2);
    nextOnBG3_ = !nextOnBG3_;
    Place();
}
