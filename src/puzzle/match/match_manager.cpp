/*
 * Turns presses and lifts of the pen into taking, dropping and paying for sticks. Process()
 * handles a press, then a lift, and lets the sticks follow the pen last. The move counter and the
 * taken flag on each stick together record which moves are paid for.
 */
#include "src/puzzle/match/match_manager.h"

#include "platform/display/compositor.h"
#include "src/core.h"

namespace {

using Grip = oMatchObject::Grip;

constexpr oMatchObject::Build kStick = {.sheet = "match.spr",
                                        .halfLength = 52.5f,
                                        .middleGrip = 60,
                                        .endGrip = 40,
                                        .penLimits = {119, 113, 530, 285},
                                        .markerOffset = {-5, -5}};
constexpr float kSnapBackDistance = 25;

}  // namespace

void oMatchManagerObject::AddMatch(Point2D center, float degrees) { sticks_.Add(kStick, center, degrees); }

bool oMatchManagerObject::Check() const {
    FixedVector<oMatchObject::Place, kMostSticks> places;
    for (const oMatchObject& stick : sticks_) places.Add(stick.Where());
    return figure_.Check(places);
}

void oMatchManagerObject::Reset() {
    counter_.Reset();
    for (oMatchObject& stick : sticks_) {
        stick.GoHome();
        stick.taken = false;
    }
}

void oMatchManagerObject::Process() {
    counter_.UpdateWarning();
    if (pen.Pressed() && !Held()) PickUp();
    // Has to come before the sticks' own Process(), which forgets the grip once the pen is up.
    // Release() would then find no held stick, and would neither snap it back nor refund it.
    if (!pen.Valid()) Release();  // also after a release that a window took
    for (oMatchObject& stick : sticks_) stick.Process();
}

oMatchObject* oMatchManagerObject::Held() {
    for (oMatchObject& stick : sticks_) {
        if (stick.HeldBy()) return &stick;
    }
    return nullptr;
}

// Middles come before ends, and sticks that are paid for before those that would cost a move.
void oMatchManagerObject::PickUp() {
    if (PickUpByMiddle(true) || PickUpByMiddle(false)) return;
    // A middle refused for want of moves has raised noMoreTouch. The flag is lowered again if the
    // same touch takes hold of an end, say of a stick that is already paid for.
    if (PickUpByEnd(true) || PickUpByEnd(false)) counter_.noMoreTouch = false;
}

bool oMatchManagerObject::PickUpByMiddle(bool taken) {
    for (oMatchObject& stick : sticks_) {
        if (stick.taken != taken || !stick.TouchingMiddle()) continue;
        if (counter_.Charge(stick.taken)) {
            stick.PickUp(Grip::Middle);
            return true;
        }
        // The search goes on after a refusal, and the flag stays up if nothing is picked up.
        counter_.noMoreTouch = true;
    }
    return false;
}

bool oMatchManagerObject::PickUpByEnd(bool taken) {
    for (oMatchObject& stick : sticks_) {
        const std::optional<Grip> end = stick.TouchedEnd();
        if (stick.taken == taken && end && counter_.Charge(stick.taken)) {
            stick.PickUp(*end);
            return true;
        }
    }
    return false;
}

void oMatchManagerObject::Release() {
    counter_.noMoreTouch = false;
    oMatchObject* stick = Held();
    if (!stick) return;
    // GoHome() restores the angle as well, so a stick dropped within 25 pixels of home loses its
    // turn. One held by an end is left out, or every turn made at home would be undone.
    if (stick->HeldBy() == Grip::Middle && stick->DistanceToOld() <= kSnapBackDistance) stick->GoHome();
    // Centre and angle must both match, so turning a stick back to its first angle also earns the
    // refund.
    if (stick->AtHome()) counter_.Refund(stick->taken);
}

void oMatchManagerObject::Draw() {
    oMatchObject* held = Held();
    if (held) GX_SetLoupe();
    // All the shadows go first, so that none falls over a stick, and the held stick goes last, on
    // top of the others.
    for (oMatchObject& stick : sticks_) stick.DrawOriginalShadow();
    for (oMatchObject& stick : sticks_) {
        if (&stick != held) stick.Draw();
    }
    if (held) held->Draw();
    counter_.Draw();
}
