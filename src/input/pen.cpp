/*
 * Follows one touch from landing to lifting by comparing each new sample with the record kept from
 * the last Process.
 */
#include "src/input/pen.h"

#include "src/common.h"

namespace {

// Values of TPData::validity.
constexpr uint16_t kInvalidX = 0x1;
constexpr uint16_t kInvalidY = 0x2;

TPData ReadTouchRecord() {
    TPData record;
    while (TP_RequestRawSampling(&record) != 0) continue;
    return record;
}

}  // namespace

PenObject pen;

void PenObject::Init() { TP_Init(); }

bool PenObject::Process() {
    if (Valid()) {
        pressed_ = false;
        // A first sample without either coordinate leaves start_ at kNoPosition, so the touch is
        // begun again from the current record.
        if (start_ == kNoPosition) BeginTouch();
        // Must precede the new sample, which overwrites the old position. From 100, 50 to 97, 50
        // only movedLeft is set.
        last_ = Position();
        record_ = ReadTouchRecord();
        released_ = !Valid();
        SetMovementFlags();
    } else {
        released_ = false;
        start_ = last_ = kNoPosition;
        startLayer_.reset();
        record_ = ReadTouchRecord();
        if (Valid()) {
            SetMovementFlags();
            BeginTouch();
        }
    }
    return Valid();
}

void PenObject::BeginTouch() {
    pressed_ = true;
    start_ = GetLocation();
    startLayer_ = GX_GetLayer();
}

Point2D PenObject::GetLocation() {
    last_ = {record_.validity & kInvalidX ? kNoCoordinate : record_.x,
             record_.validity & kInvalidY ? kNoCoordinate : record_.y};
    return last_;
}

// With no touch startLayer_ is empty and equals no layer, so the answer is false. It survives the
// frame of the release, so a lifted touch can still be tested.
bool PenObject::InArea(Rect area) const { return startLayer_ == GX_GetLayer() && ::InArea(start_, area); }
bool PenObject::InAreaNow(Rect area) const { return ::InArea(Position(), area); }
bool PenObject::InAreaLast(Rect area) const { return ::InArea(last_, area); }

void PenObject::SetMovementFlags() {
    const Point2D moved = Position() - last_;
    movement_.movedUp = moved.y < 0;
    movement_.movedLeft = moved.x < 0;
    movement_.movedDown = moved.y > 0;
    movement_.movedRight = moved.x > 0;
}
