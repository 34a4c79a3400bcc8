#include "src/puzzle/scale/weight.h"

#include "src/common.h"
#include "src/puzzle/piece_area.h"

namespace {

// How far a held weight's centre can go.
constexpr Rect kReach = {89, 53, 575, 425};

}  // namespace

bool oWeightObject::Touched(int sag) const { return pen.InArea(AreaAt(sprite_, at + Point2D{0, sag})); }

void oWeightObject::FollowPen() { at = AreaAround(sprite_, Clamp(PenGrip(), kReach)).Origin(); }
