#pragma once

#include "src/fixed_vector.h"
#include "src/graphics/animation_swap.h"

// The finished robot dog, who now and then trots in to point at a hint coin or an event that the player
// has not found yet.
class oRoomDogObject {
public:
    // Where he may turn up. The chance is in percent; pose 0 is any of them.
    struct Visit {
        Point2D at;
        bool mirror = false;
        int chance = 0;
        int pose = 0;
    };
    void AddDogEvent(int event, Visit visit);
    void AddDogCoin(int coin, Visit visit);

    // When the room opens: draws lots for whether he comes, and where.
    void Startup();
    // Steps and draws.
    void Process();
    // From his bark until he has gone, the room takes no touches.
    bool WaitDog() const { return state_ != State::Away && state_ != State::Sniffing; }

private:
    enum class State { Away, Sniffing, Barked, Walking, Pointing };
    static constexpr int kNoCoin = -1;

    struct Entry {
        int coin = kNoCoin;
        Visit visit;
    };

    void Add(int coin, Visit visit);
    void Sniff();
    void Walk();
    void Point();

    AnimationSwapObject picture_{"cydog.spr"};
    FixedVector<Entry, 8> entries_;
    Entry chosen_;
    State state_ = State::Away;
    int timer_ = 0;
    int alpha_ = 0;
};
