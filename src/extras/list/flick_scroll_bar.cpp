/*
 * Keeps a scroll offset that runs from 0 at the first row down to a negative limit at the last,
 * and moves it by one step of a state machine each frame. A press starts a drag of the list or the
 * thumb. A released drag runs on as inertia or goes straight to a snap, and a snap ends idle on a
 * whole row. Process takes the step first, then records the pen's height and clamps the offset, so
 * a step may overshoot the ends and sees the pen heights of earlier frames.
 */
#include "src/extras/list/flick_scroll_bar.h"

#include <algorithm>
#include <cmath>

#include "src/core.h"

namespace {

constexpr int kListLeft = 96;
constexpr int kListBottomMargin = 30;
constexpr int kThumbBottomMargin = 20;
constexpr int kThumbColumnWidth = 45;

constexpr int kFramesBeforeSnap = 3;
constexpr int kFramesBeforeRest = 4;
constexpr int kStillPixels = 2;
constexpr int kMostStillFrames = 2;  // in a drag that still ends as a flick

// Speeds.
constexpr int kSpeedPerPixel = 25;
constexpr float kGentleFlick = 70;
constexpr float kWildFlick = 3000;
constexpr float kTamedFlick = 500;
constexpr float kFriction = 0.95f;
constexpr float kSlowestInertia = 50;
constexpr float kFirstSnapSpeed = 25;
constexpr float kSlowestSnap = 36;
constexpr int kInertiaFrames = 10;  // in which the list moves by its speed
constexpr int kSnapFrames = 12;

constexpr int kSoundThumb = 190;

constexpr Rgb555 kThumbColor = rgb16(156, 147, 121);
constexpr Rgb555 kHeldThumbColor = rgb16(194, 84, 18);
constexpr Rgb555 kEdgeColor = rgb16(49, 28, 16);
constexpr Rgb555 kShineColor = rgb16(254, 251, 227);
constexpr int kEdgeWidth = 5;
constexpr int kShineWidth = 2;
constexpr int kCapHeight = 7;

bool ArrowKeyHeld() { return input.Up() || input.Down(); }

bool TouchedDown() { return pen.Pressed() && pen.Valid() && !ArrowKeyHeld(); }

float OffsetOf(int row) { return static_cast<float>(row * -kRowHeight); }

}  // namespace

oFlickScrollBarObject::oFlickScrollBarObject(int x, int top, int bottom) : x_(x), top_(top), bottom_(bottom) {
    CalculateHeight();
}

// The object may go while the thumb is held, and its looping sound would otherwise play on.
oFlickScrollBarObject::~oFlickScrollBarObject() { sound.StopLoopSound(); }

void oFlickScrollBarObject::SetMax(int rows) {
    rows_ = rows;
    // The thumb's height depends on the number of rows. The offset is clamped at once, so a
    // shortened list does not stay scrolled past its new end.
    CalculateHeight();
    KeepInRange();
}

void oFlickScrollBarObject::SetScrollPos(int row) {
    CalculateHeight();
    offset_ = OffsetOf(row);
}

void oFlickScrollBarObject::addFlickNow(int pixels) {
    speed_ = 0;
    offset_ += static_cast<float>(pixels);
    KeepInRange();
    // The state stays as it was, so a drag goes on afterwards. The skipped frame still records the
    // pen's height, and the drag resumes from there without a jump.
    skipFrame_ = true;
}

int oFlickScrollBarObject::Row() const { return ToInt(-offset_ / kRowHeight); }

bool oFlickScrollBarObject::AtRest() const {
    return restFrames_ > kFramesBeforeRest && speed_ == 0 && !ThumbHeld() && state_ != State::Dragging;
}

bool oFlickScrollBarObject::PenWasAboveEdge() const { return lastPenY_ < bottom_ - kListBottomMargin; }

void oFlickScrollBarObject::Process() {
    if (pen.Position() != Point2D{}) lastPenY_ = pen.Position().y;
    moved_ = false;
    if (!std::exchange(skipFrame_, false)) Step();

    // Counts up to 5 and stays there, which is just enough to pass both kFramesBeforeSnap and
    // kFramesBeforeRest.
    restFrames_ = speed_ != 0 || pen.Pressed() ? 0 : std::min(restFrames_, kFramesBeforeRest) + 1;
    // Shifts the history by one frame: the present height goes into penY0_, and the older two move
    // down. It must follow Step, for which penY0_ is still the previous frame's height.
    penY2_ = std::exchange(penY1_, std::exchange(penY0_, pen.Position().y));
    KeepInRange();
    if (HasThumb()) Draw();
}

void oFlickScrollBarObject::Step() {
    switch (state_) {
        case State::Dragging: return StepDrag();
        case State::Thumb: return StepThumb();
        case State::Idle:
            // The thumb can be grabbed just from rest. A list in motion is caught below, within a
            // different lower limit.
            if (GrabThumb() || GrabList(bottom_ - kListBottomMargin)) return;
            StepIdle();
            break;
        case State::Inertia: StepInertia(); break;
        case State::SnapOnward: AimOnward(); break;
        case State::SnapToNearest: AimAtNearest(); break;
        case State::Snapping: StepSnap(); break;
    }
    GrabList(thumbLimit_);  // catches a moving list
}

// The list.

void oFlickScrollBarObject::StepIdle() {
    if (!pen.Valid() && restFrames_ > kFramesBeforeSnap) {
        if (OnWholeRow()) {
            offset_ = OffsetOf(Row());
        } else {
            state_ = State::SnapOnward;
        }
    }
}

bool oFlickScrollBarObject::GrabList(int listBottom) {
    const auto [x, y] = pen.Position();
    // The pen has to land inside the list; one that slides in from elsewhere does not take hold.
    if (!TouchedDown() || x <= kListLeft || x >= x_ || y <= top_ || y >= listBottom) return false;
    stillFrames_ = 0;
    state_ = State::Dragging;
    return true;
}

void oFlickScrollBarObject::StepDrag() {
    if (!pen.Valid()) return ReleaseList();
    const int dy = pen.Position().y - penY0_;
    speed_ = static_cast<float>(dy);
    offset_ += speed_;
    stillFrames_ = std::abs(dy) < kStillPixels ? stillFrames_ + 1 : 0;
}

void oFlickScrollBarObject::ReleaseList() {
    sound.StopLoopSound();
    state_ = State::Idle;
    speed_ = 0;
    // The pen was down for a single frame, so there is no movement to measure. StepIdle brings the
    // list to a whole row later, if needed.
    if (penY1_ == 0) return;

    // If the last two heights are equal, the step before them counts, so one still frame at the
    // end does not cancel a flick.
    const int lastStep = penY0_ == penY1_ && penY2_ != 0 ? penY1_ - penY2_ : penY0_ - penY1_;
    if (lastStep == 0 || stillFrames_ > kMostStillFrames) {
        if (!OnWholeRow()) state_ = State::SnapToNearest;
        return;
    }
    // A last step of 8 pixels gives a speed of 200. One of 2 gives 50, which is doubled to 100,
    // and one of 130 gives 3250, which is cut to 500 in the same direction.
    speed_ = static_cast<float>(lastStep) * kSpeedPerPixel;
    if (std::abs(speed_) < kGentleFlick) speed_ *= 2;
    if (std::abs(speed_) > kWildFlick) speed_ = std::copysign(kTamedFlick, speed_);
    state_ = State::Inertia;
}

void oFlickScrollBarObject::StepInertia() {
    speed_ *= kFriction;
    offset_ += speed_ / kInertiaFrames;
    // The remaining speed is kept, because AimOnward reads the direction from its sign.
    if (std::abs(speed_) < kSlowestInertia) state_ = State::SnapOnward;
}

// Snapping.

void oFlickScrollBarObject::AimOnward() {
    // Goes on the way the list was moving. At offset -130 a negative speed aims at row 3, and a
    // positive one at row 2. A speed of 0, as StepIdle leaves it, also goes back to row 2.
    snapTarget_ = OffsetOf(Row() + (speed_ < 0 ? 1 : 0));
    StepSnap();
}

void oFlickScrollBarObject::AimAtNearest() {
    // At offset -130 the list is 30 past row 2, more than half a row, so it goes on to row 3.
    // Exactly half way goes back.
    const bool later = OffsetOf(Row()) - offset_ > kRowHeight / 2;
    snapTarget_ = OffsetOf(Row() + (later ? 1 : 0));
    speed_ = later ? -kFirstSnapSpeed : kFirstSnapSpeed;
    StepSnap();
}

void oFlickScrollBarObject::StepSnap() {
    state_ = State::Snapping;
    moved_ = true;
    offset_ += speed_ / kSnapFrames;

    const bool later = speed_ < 0;
    // The least speed of 36 makes at least 3 pixels a frame after the first step, so the snap
    // cannot stall short of its row.
    speed_ = later ? std::min(speed_, -kSlowestSnap) : std::max(speed_, kSlowestSnap);
    // AimOnward may name the row after the last one. The offset is clamped every frame and would
    // not get there, so the snap would run on without end.
    const float end = std::clamp<float>(snapTarget_, static_cast<float>(MinOffset()), 0);
    if (later ? offset_ >= end : offset_ <= end) return;

    // Landing on the exact value matters, because OnWholeRow compares without tolerance.
    offset_ = end;
    speed_ = 0;
    state_ = State::Idle;
}

bool oFlickScrollBarObject::OnWholeRow() const { return std::fmod(offset_, kRowHeight) == 0; }

// The last row can scroll up to the top: 10 rows give -450. An empty list and a single row give 0.
int oFlickScrollBarObject::MinOffset() const { return std::max(rows_ - 1, 0) * -kRowHeight; }

void oFlickScrollBarObject::KeepInRange() {
    offset_ = std::clamp<float>(offset_, static_cast<float>(MinOffset()), 0);
}

// The thumb.

void oFlickScrollBarObject::CalculateHeight() {
    // Each row stands for an equal share of the column, but the thumb is not made shorter than its
    // picture. No rows count as one, to avoid dividing by zero.
    thumbHeight_ = std::max((bottom_ - top_) / std::max(rows_, 1), thumbSprite_.CurrentHeight());
    thumbLimit_ = bottom_ - thumbHeight_ - kThumbBottomMargin;
}

Rect oFlickScrollBarObject::ThumbArea() const {
    // Needs HasThumb, as both callers check: with fewer than two rows the divisor is 0. Both
    // offsets are negative, so their ratio runs from 0 to 1.
    const int travelled =
        ToInt(offset_ * static_cast<float>(ThumbTravel()) / static_cast<float>(MinOffset()));
    return {x_, top_ + travelled, kThumbColumnWidth, thumbHeight_};
}

bool oFlickScrollBarObject::GrabThumb() {
    if (!HasThumb() || !TouchedDown() || !pen.InAreaNow(ThumbArea())) return false;
    // Remembers where on the thumb the pen landed, so that the thumb does not jump to put its top
    // under the pen.
    grabOffset_ = pen.Position().y - (top_ + Row() * ThumbTravel() / (rows_ - 1));
    state_ = State::Thumb;
    CalcScrollPotch();
    sound.StartLoopSound(kSoundThumb);
    return true;
}

void oFlickScrollBarObject::StepThumb() {
    if (!pen.Valid()) {
        speed_ = 0;
        moved_ = true;
        // Letting go drops the part of a row already passed, so the list jumps to a whole row
        // without a snap.
        offset_ = OffsetOf(Row());
        sound.StopLoopSound();
        state_ = State::Idle;
    } else if (!ArrowKeyHeld()) {
        CalcScrollPotch();
        // penY1_ is the height two frames back, as this frame's is not yet recorded. The sound
        // pauses while the thumb is held still.
        if (pen.Position().y == penY1_) {
            sound.StopLoopSound();
        } else {
            sound.StartLoopSound(kSoundThumb);
        }
    }
}

void oFlickScrollBarObject::CalcScrollPotch() {
    // SetMax may take the thumb away while it is held, and ThumbTravel could then be zero as a
    // divisor.
    if (!HasThumb()) return;
    const int travelled = Clamp(pen.Position().y - grabOffset_, top_, thumbLimit_) - top_;
    // Multiplies before dividing, to keep whole-number precision: with 10 rows and 300 pixels of
    // travel, 100 pixels down give -450 * 100 / 300 = -150, which is row 3.
    offset_ = static_cast<float>(MinOffset() * travelled / ThumbTravel());
}

// Two caps, and a shaft of any length between them.
void oFlickScrollBarObject::Draw() {
    const Rect thumb = ThumbArea();
    const int width = thumbSprite_.CurrentWidth();
    const auto stripe = [&](int left, int stripeWidth, Rgb555 color) {
        draw.DrawBox2({thumb.x + left, thumb.y + kCapHeight, stripeWidth, thumb.h - 2 * kCapHeight - 1},
                      color);
    };
    stripe(kEdgeWidth, width - 2 * kEdgeWidth, ThumbHeld() ? kHeldThumbColor : kThumbColor);
    stripe(0, kEdgeWidth, kEdgeColor);
    stripe(width - kEdgeWidth, kEdgeWidth, kEdgeColor);
    stripe(kEdgeWidth, kShineWidth, kShineColor);
    stripe(width - kEdgeWidth - kShineWidth, kShineWidth, kShineColor);

    thumbSprite_.Select("top");
    thumbSprite_.PlayAt({thumb.x, thumb.y + 1});
    thumbSprite_.Select("bottom");
    thumbSprite_.PlayAt({thumb.x, thumb.y + thumb.h - kCapHeight - 1});
    // CalculateHeight and the next Draw measure the selected picture, so the first one is selected
    // again after the caps.
    thumbSprite_.Select(1);
}
