/*
 * Turns a pen stroke into a choice of one item. HandleFreeHand opens, extends and closes the
 * stroke over many frames. At its end MakeResultPoint sets circled_ or strokeInvalid_, and Draw
 * plays the mark that fits.
 */
#include "src/puzzle/buttons/lasso.h"

#include <algorithm>

#include "src/core.h"

namespace {

constexpr float kShortestDiagonal = 25;
constexpr int kLeftmostMark = 3;

// The points must not be empty, since minmax has no result for an empty range.
Rect BoundingBox(std::span<const Point2D> points) {
    const auto [left, right] = std::ranges::minmax(points, {}, &Point2D::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Point2D::y);
    return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

}  // namespace

Lasso::Lasso() {
    noGoodMark_.CenterX();
    noGoodMark_.CenterY();
}

bool Lasso::HandleFreeHand(bool mayBegin) {
    if (!drawing_) {
        if (!pen.Pressed() || !mayBegin) return false;
        Clear();
        drawing_ = true;
        // The first point is drawn but not stored, so a tap without movement leaves stroke_ empty
        // and is wiped at the end.
        last_ = pen.Position();
        draw.FontDot(last_);
    } else if (pen.Valid()) {
        Extend(pen.Position());
    } else {
        drawing_ = false;
        MakeResultPoint();
        return true;
    }
    return false;
}

void Lasso::Clear() {
    font.ClearFontScreenMain();
    stroke_.clear();
    circled_ = nullptr;
    drawing_ = false;
    strokeInvalid_ = false;
}

void Lasso::Extend(Point2D to) {
    if (to == last_) return;
    draw.FontLine(std::exchange(last_, to), to);
    if (to.x >= 0 && to.y >= 0 && std::ranges::count(stroke_, to) == 0) stroke_.Add(to);
}

void Lasso::MakeResultPoint() {
    if (stroke_.empty()) return Clear();

    const Rect box = BoundingBox(stroke_);
    const auto inside = [&](const Item& item) { return InArea(item.at, box); };
    // A box of 15 by 20 has a diagonal of 25 and just passes; one of 15 by 19 is refused.
    strokeInvalid_ =
        std::ranges::count_if(items_, inside) != 1 || Distance({box.w, box.h}, {}) < kShortestDiagonal;
    if (strokeInvalid_) return;
    circled_ = std::ranges::find_if(items_, inside);
    resultMark_.Position(circled_->at - Point2D{0, resultMark_.CurrentHeight()});
}

bool Lasso::HasAnswer() const {
    const Point2D mark = resultMark_.Position();
    // An item near the top may give no answer: at y 30, a mark 40 high would start at -10.
    return circled_ && mark.x >= kLeftmostMark && mark.y >= 0;
}

void Lasso::Draw() {
    if (HasAnswer()) resultMark_.Play();
    if (strokeInvalid_) noGoodMark_.Play();
}
