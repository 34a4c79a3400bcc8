/*
 * Puts markers on a picture in turn and tests whether together they cover the targets. AddTarget
 * adds a marker along with each target, and Place goes round the markers as in a ring. Check works
 * from the markers' positions alone.
 */
#include "src/puzzle/buttons/marker_board.h"

#include <algorithm>
#include <bitset>

#include "src/core.h"
#include "src/puzzle/puzzle_sound.h"

namespace {

constexpr Rect kPictureArea = {156, 66, 462, 429};
constexpr Point2D kMarkerOffset = {-5, -5};
// Doubles as the sign that a marker is not in use: Draw leaves out those that are here.
constexpr Point2D kNotPlaced = {-100, -100};

constexpr int kPuzzlesWithOwnSound[] = {27};
constexpr PuzzleSound kPlaced = {.usual = kSoundDecide, .own = 220, .puzzles = kPuzzlesWithOwnSound};

}  // namespace

void MarkerBoard::AddTarget(Point2D at, std::string_view markerSheet, float radius) {
    targets_.Add({at, radius});
    markers_.Add(markerSheet, kNotPlaced);
}

void MarkerBoard::Place(Point2D touch) {
    if (markers_.empty() || !InArea(touch, kPictureArea)) return;
    // Check measures from this shifted position, so a touch at 200, 200 counts as 195, 195.
    markers_[nextMarker_].Position(touch + kMarkerOffset);
    kPlaced.Play();
    nextMarker_ = (nextMarker_ + 1) % markers_.size();
    // Stays set when the first marker is moved again; Reset clears it.
    if (nextMarker_ == 0) allPlaced_ = true;
}

void MarkerBoard::Reset() {
    for (AnimationShellObject& marker : markers_) marker.Position(kNotPlaced);
    nextMarker_ = 0;
    allPlaced_ = false;
}

bool MarkerBoard::Check() const {
    // Two markers on one target set the same bit and so count once.
    std::bitset<kMostTargets> marked;
    for (const AnimationShellObject& marker : markers_) {
        const Target* target = std::ranges::find_if(
            targets_, [&](const Target& t) { return Distance(marker.Position(), t.at) <= t.radius; });
        if (target != targets_.end()) marked[target - targets_.begin()] = true;
    }
    return static_cast<int>(marked.count()) == targets_.size();
}

void MarkerBoard::Draw() {
    for (AnimationShellObject& marker : markers_) {
        if (marker.Position() != kNotPlaced) marker.PlayRotate(Angle{0});
    }
}
