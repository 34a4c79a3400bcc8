/*
 * Keeps the state of a river puzzle and plays it. A drag ends in Transfer, Depart sets the raft
 * moving, and Process moves it one step per call until it lands and unloads. Process does not
 * judge the banks itself: KillChickens and Check are called apart from it. The man boards when he
 * is added and stays aboard, so he takes one of the two seats. Once something is eaten, the pen is
 * ignored until Reset.
 */
#include "src/puzzle/river/river.h"

#include <algorithm>

#include "src/core.h"
#include "src/puzzle/piece_area.h"

namespace {

constexpr Point2D kRaftLeftAt = {204, 285};
constexpr int kRaftRightX = 404;
constexpr int kRaftSpeed = 5;
constexpr int kFirstSeatX = 20;  // on the raft
constexpr Point2D kFailureAt = {321, 155};
constexpr NumberField kCounter = {.at = {119, 120}, .places = 3, .spacing = 22};

constexpr int kSeats = 2;
constexpr int kMostCrossings = 999;
constexpr int kFramesBeforeFailSound = 10;

constexpr int kSoundPickUp = 170;
constexpr int kSoundPutDown = 171;
constexpr int kSoundRaft = 172;
constexpr int kSoundFailed = 173;

}  // namespace

oRiverCrossObject::oRiverCrossObject()
    : raftSprite_("river_raft.spr", kRaftLeftAt),
      failSprite_("river_fail.spr", kFailureAt),
      hand_({.picked = {kSoundPickUp}, .dropped = {kSoundPutDown}}) {}

void oRiverCrossObject::Add(Kind kind, Point2D home) {
    oRiverCrosserObject* crosser = crossers_.Add(kind, home);
    if (crosser && kind == Kind::Man) crosser->Board(0);
}

void oRiverCrossObject::Reset() {
    failFrames_ = 0;
    crossings_ = 0;
    raftState_ = RaftState::AtLeft;
    raftSprite_.Position(kRaftLeftAt);
    hand_.Empty();
    for (oRiverCrosserObject& crosser : crossers_) {
        // Land overwrites the state, so it also brings back what was eaten.
        if (!crosser.Is(Kind::Man)) crosser.Land(Bank::Left);
    }
}

// The rules.

Bank oRiverCrossObject::RaftSide() const {
    // A moving raft counts as lying at the bank it left until it arrives.
    return raftState_ == RaftState::AtLeft || raftState_ == RaftState::GoingRight ? Bank::Left : Bank::Right;
}

int oRiverCrossObject::Aboard() const {
    return static_cast<int>(std::ranges::count_if(crossers_, &oRiverCrosserObject::OnRaft));
}

int oRiverCrossObject::Count(Kind kind, Bank bank) const {
    const auto counts = [&](const oRiverCrosserObject& crosser) {
        return crosser.Is(kind) && crosser.StandsOn(bank);
    };
    return static_cast<int>(std::ranges::count_if(crossers_, counts));
}

void oRiverCrossObject::Transfer(int index) {
    oRiverCrosserObject* crosser = crossers_.Find(index);
    if (!crosser || crosser->Is(Kind::Man) || Crossing()) return;
    if (crosser->OnRaft()) {
        crosser->Land(RaftSide());
    } else if (crosser->StandsOn(RaftSide()) && Aboard() < kSeats) {
        // The number already aboard becomes the seat: beside the man that is 1, and without him
        // the first passenger gets 0.
        crosser->Board(Aboard());
    }
}

bool oRiverCrossObject::Depart() {
    if (Failed() || Aboard() == 0) return false;
    raftState_ = RaftSide() == Bank::Left ? RaftState::GoingRight : RaftState::GoingLeft;
    crossings_ = std::min(crossings_ + 1, kMostCrossings);
    sound.PlaySound(kSoundRaft);
    return true;
}

void oRiverCrossObject::MoveRaft() {
    const bool right = raftState_ == RaftState::GoingRight;
    const Point2D at = raftSprite_.Position() + Point2D{right ? kRaftSpeed : -kRaftSpeed, 0};
    raftSprite_.Position(at);
    // From 204 to 404 in steps of 5 takes 40 calls.
    if (right ? at.x < kRaftRightX : at.x > kRaftLeftAt.x) return;
    // The state is set first, because RaftSide must already name the new bank when the passengers
    // are unloaded.
    raftState_ = right ? RaftState::AtRight : RaftState::AtLeft;
    Unload(RaftSide());
}

void oRiverCrossObject::Unload(Bank bank) {
    for (oRiverCrosserObject& crosser : crossers_) {
        if (crosser.OnRaft() && !crosser.Is(Kind::Man)) crosser.Land(bank);
    }
}

// What gets eaten on that bank, if anything. Under the outnumbered rule the raft's place does not
// matter; under the unwatched rule the raft's own bank is spared, and nothing happens on a bank
// without a sheep.
std::optional<oRiverCrossObject::Kind> oRiverCrossObject::Prey(Bank bank) const {
    if (ruleMode_ == Rule::Outnumbered && TooManyWolves(bank)) return Kind::Chicken;
    if (ruleMode_ != Rule::Unwatched || bank == RaftSide() || Count(Kind::Sheep, bank) == 0) {
        return std::nullopt;
    }

    // With all three together, each is too wary to eat.
    const bool wolf = Count(Kind::Wolf, bank) > 0;
    const bool cabbage = Count(Kind::Cabbage, bank) > 0;
    // Equal flags mean that both or neither are there. A sheep with only a wolf is eaten; with
    // only a cabbage, it is the cabbage that goes.
    if (wolf == cabbage) return std::nullopt;
    return wolf ? Kind::Sheep : Kind::Cabbage;
}

void oRiverCrossObject::KillChickens() {
    if (Crossing()) return;
    for (const Bank bank : {Bank::Right, Bank::Left}) {
        // Chosen before the loop eats anything, as an eaten animal no longer stands on the bank
        // and would change the counts.
        const std::optional<Kind> prey = Prey(bank);
        for (oRiverCrosserObject& crosser : crossers_) {
            if (prey && crosser.Is(*prey) && crosser.StandsOn(bank)) crosser.Eat();
        }
    }
}

bool oRiverCrossObject::Failed() const { return std::ranges::any_of(crossers_, &oRiverCrosserObject::Eaten); }

bool oRiverCrossObject::Check() const {
    // Passengers and eaten ones fail the test, so all but the man must have landed on the right
    // bank.
    return std::ranges::all_of(crossers_, [](const oRiverCrosserObject& crosser) {
        return crosser.Is(Kind::Man) || crosser.StandsOn(Bank::Right);
    });
}

// Playing.

void oRiverCrossObject::Process(bool process) {
    if (Crossing()) MoveRaft();
    if (Failed()) {
        SoundFailure();
    } else if (process) {
        HandlePen();
    }
    DrawAll();
}

bool oRiverCrossObject::ClickedRaft() const {
    const Rect raft = AreaAt(raftSprite_, raftSprite_.Position());
    // Only the lower half answers, since the passengers' pictures end at the raft's middle and are
    // picked up above it.
    return pen.Released() && pen.InArea({raft.x, raft.Center().y, raft.w, raft.h / 2});
}

void oRiverCrossObject::HandlePen() {
    hand_.PickUp(crossers_, &oRiverCrosserObject::Touched);
    hand_.Carry(&oRiverCrosserObject::FollowPen, [this](oRiverCrosserObject& crosser) {
        if (crosser.MoveOk(RaftSide())) Transfer(static_cast<int>(&crosser - crossers_.begin()));
    });
}

void oRiverCrossObject::SoundFailure() {
    if (failFrames_ > kFramesBeforeFailSound) return;
    // Sounds once, on the 11th call after the failure; the counter then rests at 11 until Reset.
    if (++failFrames_ > kFramesBeforeFailSound) sound.PlaySound(kSoundFailed);
}

// Drawing.

void oRiverCrossObject::DrawAll() {
    DrawNumber(counterSprite_, crossings_, kCounter);
    raftSprite_.Play();
    DrawRaftObjects();
    for (oRiverCrosserObject& crosser : crossers_) {
        if (crosser.OnRaft()) continue;
        crosser.SelectLook(crosser.Side(), TooManyWolves(crosser.Side()));
        if (!hand_.Holds(crosser)) crosser.DrawOnBank();
    }
    if (oRiverCrosserObject* held = hand_.Held()) held->DrawHeld();
    if (Failed()) failSprite_.Play();
}

void oRiverCrossObject::DrawRaftObjects() {
    Point2D place = raftSprite_.Position() + Point2D{kFirstSeatX, raftSprite_.CurrentHeight() / 2};
    // Two passengers share the second seat's number when the first has left and another boarded.
    for (int seat = 0; seat < kSeats; ++seat) {
        for (oRiverCrosserObject& crosser : crossers_) {
            if (!crosser.OnRaft() || crosser.Seat() != seat) continue;
            crosser.SelectLook(RaftSide());
            if (!hand_.Holds(crosser)) crosser.DrawOnRaft(place);
            // A held passenger keeps its gap, so the others do not shift while it is carried.
            place.x += crosser.Width() + 1;
        }
    }
}
