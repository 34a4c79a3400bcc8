/*
 * Keeps a stick's home and its present place, and changes the latter by the part that the pen
 * holds. PickUp() records the grip; Process() then shifts the centre for the middle, turns the
 * stick about its centre for an end, and forgets the grip once the pen is no longer valid. Drawing
 * goes by the same grip to choose the shadow and the marker.
 */
#include "src/puzzle/match/match_stick.h"

#include <cmath>

#include "src/core.h"
#include "src/puzzle/piece_area.h"

namespace {

constexpr int kSoundStickDropped = 150;
constexpr int kSoundStickPicked = 152;

constexpr Point2D kShadowOffset = {1, 1};
constexpr float kDegreesPerRadian = 57.295826f;
constexpr float kTurnStep = 15;  // degrees
// Angles are stored in these units, so 90 degrees is 16384.
constexpr float kAnglesPerTurn = 65536;

// Negative degrees and those beyond a turn wrap around.
Angle WrappedAngle(float degrees) { return static_cast<Angle>(ToInt(degrees * kAnglesPerTurn / 360)); }

bool TouchBeganAround(Point2D center, int side) {
    return pen.InArea({center.x - side / 2, center.y - side / 2, side, side});
}

}  // namespace

float AngleToDegrees(Angle angle) { return static_cast<float>(angle) * 360 / kAnglesPerTurn; }

oMatchObject::oMatchObject(const Build& build, Point2D center, float degrees)
    : build_(build), sprite_(build.sheet), home_{center, WrappedAngle(degrees)}, place_(home_) {}

float oMatchObject::DistanceToOld() const { return Distance(place_.center, home_.center); }

Point2D oMatchObject::End(Grip end) const {
    const float radians = AngleToDegrees(place_.angle) / kDegreesPerRadian;
    // The left end lies equally far from the centre in the opposite direction, hence the negative
    // reach.
    const float reach = end == Grip::RightEnd ? build_.halfLength : -build_.halfLength;
    return place_.center + Point2D{ToInt(reach * Cos(radians)), ToInt(reach * Sin(radians))};
}

bool oMatchObject::TouchingMiddle() const { return TouchBeganAround(place_.center, build_.middleGrip); }

std::optional<oMatchObject::Grip> oMatchObject::TouchedEnd() const {
    for (const Grip end : {Grip::RightEnd, Grip::LeftEnd}) {
        if (TouchBeganAround(End(end), build_.endGrip)) return end;
    }
    return std::nullopt;
}

void oMatchObject::PickUp(Grip grip) {
    grip_ = grip;
    if (grip == Grip::Middle) sound.PlaySound(kSoundStickPicked);
}

void oMatchObject::Process() {
    if (!pen.Valid()) {
        // Carrying by the middle has a sound at both ends of the move; turning is silent.
        if (grip_ == Grip::Middle) sound.PlaySound(kSoundStickDropped);
        grip_.reset();
    } else if (grip_ == Grip::Middle) {
        // The limits hold for the pen, not for the centre, as the offset is added afterwards. With
        // the big stick's limit of 184 and offset of -10, the centre can get to 174.
        place_.center = Clamp(pen.Position(), build_.penLimits) + build_.penOffset;
    } else if (grip_) {
        TurnToPen();
    }
}

void oMatchObject::TurnToPen() {
    const auto& [up, left, down, right] = pen.MovementFlags();
    // A pen at rest changes nothing, so merely touching an end does not jerk the stick to a
    // 15-degree step. A pen right on the centre gives no direction, and the distance divided by
    // below would be zero.
    if (!(up || left || down || right) || pen.Position() == place_.center) return;

    const Point2D toPen = pen.Position() - place_.center;
    float degrees = Acos(static_cast<float>(toPen.x) / Distance(toPen, {})) * kDegreesPerRadian;
    // Acos gives 0 to 180 and cannot tell above from below. A pen 30 right of the centre and 30
    // above it yields 45, which becomes 315.
    if (toPen.y < 0) degrees = 360 - degrees;
    // The stored angle belongs to the right end, which points away from a pen that holds the left
    // one. A sum such as 495 wraps to 135 when it is stored.
    if (grip_ == Grip::LeftEnd) degrees += 180;
    // Rounds to the nearest step: 52 degrees becomes 45, and 53 becomes 60.
    place_.angle = WrappedAngle(std::round(degrees / kTurnStep) * kTurnStep);
}

void oMatchObject::DrawOriginalShadow() {
    DrawTurned(grip_ == Grip::Middle ? "dark" : "shadow", {home_.center + kShadowOffset, home_.angle});
}

void oMatchObject::Draw() {
    DrawTurned("match", place_);
    if (grip_ == Grip::Middle) {
        sprite_.Select("move");
        sprite_.PlayAt(AreaAround(sprite_, place_.center + build_.markerOffset).Origin());
    } else if (grip_) {
        DrawTurned(grip_ == Grip::RightEnd ? "rotate2" : "rotate", {End(*grip_), place_.angle});
    }
}

void oMatchObject::DrawTurned(std::string_view animation, const Place& place) {
    sprite_.Select(animation);
    sprite_.Position(place.center);
    sprite_.PlayRotate(place.angle);
}
