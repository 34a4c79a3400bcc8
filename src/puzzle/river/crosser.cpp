#include "src/puzzle/river/crosser.h"

#include "src/common.h"
#include "src/puzzle/piece_area.h"

namespace {

// By kind.
constexpr std::string_view kSheets[] = {"river_wolf.spr", "river_chicken.spr", "river_sheep.spr",
                                        "river_cabbage.spr", "river_man.spr"};

// Animations. Each of the first two is followed by its twin for the right bank.
constexpr int kLookAlive = 1;
constexpr int kLookEaten = 3;
constexpr int kLookAfraid = 5;

// Where a dragged picture's left edge counts as over the water, and as over a bank. The two overlap.
constexpr int kWaterLeft = 204;
constexpr int kWaterRight = 549;

}  // namespace

oRiverCrosserObject::oRiverCrosserObject(Kind kind, Point2D home)
    : sprite_(kSheets[static_cast<int>(kind)]), kind_(kind), home_(home), raftAt_(kNoPosition) {}

void oRiverCrosserObject::Land(Bank bank) {
    state_ = State::OnBank;
    bank_ = bank;
}

void oRiverCrosserObject::Board(int seat) {
    state_ = State::OnRaft;
    seat_ = seat;
}

bool oRiverCrosserObject::Touched() const {
    return !Is(Kind::Man) && pen.InArea(AreaAt(sprite_, OnRaft() ? raftAt_ : BankPlace()));
}

void oRiverCrosserObject::FollowPen() { dragAt_ = AreaAround(sprite_, PenGrip()).Origin(); }

bool oRiverCrosserObject::MoveOk(Bank raftSide) const {
    if (OnRaft()) return raftSide == Bank::Left ? dragAt_.x <= kWaterLeft : dragAt_.x >= kWaterRight;
    return bank_ == Bank::Left ? dragAt_.x >= kWaterLeft : dragAt_.x <= kWaterRight;
}

void oRiverCrosserObject::SelectLook(Bank side, bool afraid) {
    if (afraid && Is(Kind::Chicken) && !Eaten()) return sprite_.Select(kLookAfraid);
    sprite_.Select((Eaten() ? kLookEaten : kLookAlive) + (side == Bank::Right ? 1 : 0));
}

void oRiverCrosserObject::DrawOnBank() { sprite_.PlayAt(BankPlace()); }

void oRiverCrosserObject::DrawOnRaft(Point2D bottomLeft) {
    raftAt_ = bottomLeft - Point2D{0, sprite_.CurrentHeight()};
    sprite_.PlayAt(raftAt_);
}

Point2D oRiverCrosserObject::BankPlace() const {
    return bank_ == Bank::Left ? home_ : Point2D{kFrameWidth - Width() - home_.x, home_.y};
}
